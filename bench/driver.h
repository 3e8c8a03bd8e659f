#pragma once

#include "forms/page.h"
#include "forms/runtime.h"

#include <QString>

// Drives the chain in-process with the pages' own handlers, as fast as the program allows.
namespace bench {

// Gives every item of a question page its key, through the page's controls and handlers.
void answer(forms::Page &page);
// Presses the page's Command1: "Далее", or "Новый тест" on the results page.
void next(forms::Page &page);
// The page that Command1 of that page opens.
QString following(const QString &page);
// Lets unloaded pages go and handles what is pending (paints included).
void settle();
// One pass from page 1 through the results page back to page 1, every answer right; returns
// the total that the results page showed.
QString fullPass(forms::Runtime &runtime);

// Resident memory of this process in KiB, "VmHWM" (peak) or "VmRSS" (now).
long statusKiB(const char *field);

} // namespace bench
