#pragma once

#include "forms/definition.h"

// The named looks that the pages share.
namespace pages::styles {

extern const forms::Style heading;
extern const forms::Style instruction;
extern const forms::Style footerFirst;   // "У вас"
extern const forms::Style footerScore;   // the running score
extern const forms::Style footerMaximum; // "балла(ов) из N"
extern const forms::Style nextButton;
extern const forms::Style answerBox;
extern const forms::Style prompt;

} // namespace pages::styles
