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

inline constexpr int maximumScore = 47;

// The least final scores for the grades 3, 4 and 5: 50, 75 and 90 per cent of the maximum,
// worked out from whole numbers so that they are the doubles 23.5, 35.25 and 42.3 exactly.
inline constexpr double passMark = maximumScore * 50 / 100.0;
inline constexpr double goodMark = maximumScore * 75 / 100.0;
inline constexpr double excellentMark = maximumScore * 90 / 100.0;

// The grade for a final score: 2 below the pass mark, up to 5 from the excellent mark.
int grade(qint16 score);

} // namespace quiz
