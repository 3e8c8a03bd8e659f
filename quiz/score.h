#pragma once

#include <QString>
#include <optional>

namespace quiz {

// The running score inside one scoring step. Between steps it lives only as a caption, so a
// step that earns nothing hands on the caption exactly as it read it.
class RunningScore
{
public:
    static RunningScore zero();
    static RunningScore fromCaption(const QString &caption);

    // The first point reads the caption as a number; a caption that is none raises a run-time error.
    void addOne();
    QString text() const;

private:
    QString m_caption;
    std::optional<double> m_number;
};

// The grade for a final score: 2 to 5 at 50, 75 and 90 per cent of the maximum.
int grade(qint16 score);
inline constexpr int maximumScore = 47;

} // namespace quiz
