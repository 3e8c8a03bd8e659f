/*
 * Carries the score through one scoring step, as caption text until the first point makes it a
 * number, and grades the final score.
 */
#include "score.h"

#include "values/conversions.h"

namespace quiz {

RunningScore RunningScore::zero()
{
    RunningScore score;
    score.m_number = 0.0;
    return score;
}

RunningScore RunningScore::fromCaption(const QString &caption)
{
    RunningScore score;
    score.m_caption = caption;
    return score;
}

void RunningScore::addOne()
{
    // From caption "7" the first point gives 8; later points add to m_number and ignore the
    // caption.
    m_number = (m_number ? *m_number : values::toNumber(m_caption)) + 1.0;
}

QString RunningScore::text() const
{
    return m_number ? values::decimalText(*m_number) : m_caption;
}

int grade(qint16 score)
{
    // Four separate tests against fixed thresholds, compared as doubles.
    const double s = score;
    // Whole scores change grade at 24, 36 and 43.
    int result = 0;
    if (s < passMark)
        result = 2;
    if (s >= passMark && s < goodMark)
        result = 3;
    if (s >= goodMark && s < excellentMark)
        result = 4;
    if (s >= excellentMark)
        result = 5;
    return result;
}

} // namespace quiz
