// SPDX-License-Identifier: MIT
#include "ui/text/codepage.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// Passes text between Qt's UTF-16 strings and the engine's byte strings. The widget overloads pick
// the engine's box kind, Line or Memo, and share this conversion, which views the characters in
// place.
std::string toCodePage(const QString &text, engine::TextBox box)
{
    return engine::toCodePage(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                                                  static_cast<std::size_t>(text.size())),
                              box);
}

std::string toCodePage(const QLineEdit *edit)
{
    return toCodePage(edit->text(), engine::TextBox::Line);
}

std::string toCodePage(const QPlainTextEdit *memo)
{
    return toCodePage(memo->toPlainText(), engine::TextBox::Memo);
}

QString fromCodePage(std::string_view bytes)
{
    const std::u16string text = engine::fromCodePage(bytes);
    // The QString copies the characters, so it outlives `text`.
    return QString(reinterpret_cast<const QChar *>(text.data()),
                   static_cast<qsizetype>(text.size()));
}
