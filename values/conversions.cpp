/*
 * Converts text to numbers and back, and uppercases or compares text by code unit without a
 * locale. toInt16 builds on toNumber, then rounds and checks the range. Both throw RuntimeError on
 * failure, and its code selects the message.
 */
#include "conversions.h"

#include <QRegularExpression>
#include <cmath>

namespace values {

QString RuntimeError::message() const
{
    switch (m_code) {
    case Overflow:
        return QStringLiteral("Переполнение");
    case TypeMismatch:
        return QStringLiteral("Несоответствие типов");
    }
    return QStringLiteral("Неизвестная ошибка");
}

const char *RuntimeError::what() const noexcept
{
    return m_code == Overflow ? "overflow" : "type mismatch";
}

QString upperCase(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        // Capitals lie a fixed distance below: ё U+0451 less 0x50 gives Ё U+0401. ÿ stays, its
        // capital being U+0178.
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - 0x20));
        else if ((u >= 0x00E0 && u <= 0x00FE && u != 0x00F7))  // à..þ without ÷
            c = QChar(char16_t(u - 0x20));
        else if (u >= 0x0430 && u <= 0x044F)                   // а..я
            c = QChar(char16_t(u - 0x20));
        else if (u >= 0x0450 && u <= 0x045F)                   // ѐ..џ, ё among them
            c = QChar(char16_t(u - 0x50));
    }
    return result;
}

bool sameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin());
}

double toNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?[ \\t]*$"));
    if (!number.match(text).hasMatch())
        throw RuntimeError(RuntimeError::TypeMismatch);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // 1e999 fits the pattern but no double, so it overflows here.
    if (!ok || !std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    return value;
}

QString decimalText(double number)
{
    // Below 1e15 the cast is exact and no exponent appears; 1e15 itself gives 1e+15.
    if (std::trunc(number) == number && std::fabs(number) < 1e15)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', 15);
}

qint16 toInt16(const QString &text)
{
    const double rounded = std::nearbyint(toNumber(text));
    // Checked after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and overflows.
    if (rounded < -32768.0 || rounded > 32767.0)
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<qint16>(rounded);
}

} // namespace values
