// SPDX-License-Identifier: MIT
#include "ui/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

std::string toCodePage(const QString &text)
{
    // GBK and not GB18030: the four-byte forms of GB18030 would let characters through that
    // the code page cannot hold, and the engine counts every Chinese character as two bytes.
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fromCodePage(std::string_view bytes)
{
    QStringDecoder decoder("GBK");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
