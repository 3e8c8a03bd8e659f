/*
 * Judges one answer of each kind from plain values that the scoring step has read from the
 * controls.
 */
#include "checks.h"

#include "values/conversions.h"

namespace quiz {

bool typedAnswerCheck(const QString &text, const QString &key)
{
    // Only the typed text is upper-cased, so keys must be stored in capitals.
    return values::sameText(values::upperCase(text), key);
}

bool dropDownCheck(qint16 chosenIndex, qint16 keyIndex)
{
    return chosenIndex == keyIndex;
}

bool optionCheck(qint16 value)
{
    return value == -1;
}

bool pictureMatch(qint32 targetHandle, qint32 sourceHandle)
{
    return targetHandle != 0 && targetHandle == sourceHandle;
}

} // namespace quiz
