#pragma once

#include <QString>

namespace quiz {

bool typedAnswerCheck(const QString &text, const QString &key);
bool dropDownCheck(qint16 chosenIndex, qint16 keyIndex);
// An option's value is true (-1) only for the selected one.
bool optionCheck(qint16 value);
// Handle 0 is an empty box and never matches.
bool pictureMatch(qint32 targetHandle, qint32 sourceHandle);

} // namespace quiz
