// Resident memory of the quiz over full passes of the chain, driven in-process.
//   bench_memory --peak      prints "peak <VmHWM KiB>" after one full pass
//   bench_memory [PASSES]    prints the growth of VmRSS over PASSES passes after a warm-up pass
#include "driver.h"
#include "stats.h"

#include "pages/pages.h"
#include "quiz/chain.h"
#include "quiz/score.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    // The program's own set-up, as app/main.cpp does it.
    QApplication app(argc, argv);
    pages::prepareProgram();
    forms::Runtime runtime;
    pages::defineAll(runtime);
    // A message box would wait for a click that never comes.
    runtime.setErrorReporter([](const QString &message) { qFatal("%s", qPrintable(message)); });
    runtime.start(quiz::firstPage);
    bench::settle();

    const bool peakOnly = argc > 1 && std::strcmp(argv[1], "--peak") == 0;
    const QString total = bench::fullPass(runtime);
    if (total != QString::number(quiz::maximumScore))
        qFatal("a full pass scored %s", qPrintable(total));
    if (peakOnly) {
        std::printf("peak %ld\n", bench::statusKiB("VmHWM"));
        return 0;
    }

    const int passes = argc > 1 ? std::atoi(argv[1]) : 1000;
    const long before = bench::statusKiB("VmRSS");
    std::string trend;
    for (int pass = 1; pass <= passes; ++pass) {
        bench::fullPass(runtime);
        if (pass == 10 || pass == 100 || pass == passes) {
            trend += (trend.empty() ? "" : ", ") + std::to_string(pass) + ": " +
                     bench::fixed(double(bench::statusKiB("VmRSS") - before), 0);
        }
    }
    const double growthMiB = double(bench::statusKiB("VmRSS") - before) / 1024.0;
    bench::printRow("growth of resident memory over " + std::to_string(passes) +
                        " full passes, MiB (VmRSS; KiB after pass " + trend + ")",
                    bench::fixed(growthMiB, 2), "", "", "< 1 MiB", growthMiB < 1.0);
    return 0;
}
