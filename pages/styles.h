#pragma once

#include "forms/definition.h"

// The named looks that the pages share.
namespace pages::styles {

// The faces that the pages name.
inline const QString bookman = QStringLiteral("Bookman Old Style");
inline const QString msSansSerif = QStringLiteral("MS Sans Serif");
inline const QString timesNewRoman = QStringLiteral("Times New Roman");
inline const QString tahoma = QStringLiteral("Tahoma");

extern const forms::Style heading;
extern const forms::Style instruction;
extern const forms::Style footerFirst;   // "У вас"
extern const forms::Style footerScore;   // the running score
extern const forms::Style footerMaximum; // "балла(ов) из N"
extern const forms::Style button;        // "Далее", "Новый тест" and "Выход"
extern const forms::Style answerBox;
extern const forms::Style prompt;
extern const forms::Style seriesList;       // page 2's drop-down lists
extern const forms::Style optionFrame;      // a frame captioned with the term
extern const forms::Style definitionOption; // one definition of the term

} // namespace pages::styles
