// SPDX-License-Identifier: MIT
#include "ui/history/historytext.h"

#include "engine/trend.h"
#include "ui/text/codepage.h"

#include <cmath>

namespace {

QString superscript(int value)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QString::number(value);
    for (QChar &c : text) {
        if (c == u'-')
            c = u'⁻';
        else
            c = QChar(digits[c.unicode() - u'0']);
    }
    return text;
}

} // namespace

QString probabilityText(const engine::Probability &probability)
{
    if (probability.mantissa <= 0)
        return QStringLiteral("0");
    const QString atMost = probability.upperBound ? QStringLiteral("不到 ") : QString();
    if (probability.exponent10 >= -3)
        return atMost + QString::number(probability.value(), 'g', 2);
    // One decimal of the mantissa; 9.96 rounds up into the next power of ten.
    double mantissa = std::round(probability.mantissa * 10) / 10;
    int exponent = probability.exponent10;
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    return atMost +
           QStringLiteral("%1×10%2").arg(QString::number(mantissa, 'f', 1), superscript(exponent));
}

QString drawName(const engine::Draw &draw)
{
    const QString name = fromCodePage(draw.name);
    return name.isEmpty() ? QStringLiteral("第%1行").arg(draw.line) : name;
}

QString chiSquareText(const engine::GroupTrend &trend)
{
    if (trend.rowCount() == 0)
        return {};
    if (!trend.itemsSplitNumbers())
        return QStringLiteral("卡方检验不适用：本组一个号码可落在两项（如 34 既算 3 又算 "
                              "4），各项次数之和不等于期数。");
    const std::optional<engine::ChiSquare> &test = trend.chiSquare();
    if (!test)
        return QStringLiteral("卡方检验：期数太少，有的项理论次数不到 5 次，不做检验。");
    // A p below 0.05 turns up by chance in one group of twenty, so among thirteen groups it
    // says little; far below that, pasted draws are more likely wrong than the draw unfair.
    const double p = test->pValue;
    return QStringLiteral("卡方检验：χ² = %1，自由度 %2，p %3（%4）")
        .arg(QString::number(test->statistic, 'f', 1))
        .arg(test->degreesOfFreedom)
        .arg(p < 0.001 ? QStringLiteral("< 0.001")
                       : QStringLiteral("= ") + QString::number(p, 'g', 2))
        .arg(p >= 0.05 ? QStringLiteral("与随机相符：各项次数的起伏在纯随机开奖的正常范围内")
             : p >= 0.001 ? QStringLiteral("随机开奖时少见，但十三组都看时偶有一组这样也属平常")
                          : QStringLiteral("纯随机开奖几乎不会这样，请看开奖号码是否贴错或重复"));
}
