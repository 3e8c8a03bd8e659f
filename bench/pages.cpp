// Page changes of the quiz against the same widgets built with plain Qt code.
//   bench_pages [CYCLES]
// Each cycle runs the chain once through the forms layer, from "Далее" on page 1 to "Новый
// тест" on the results page, and once through plain widgets built from the same definitions.
// A change lasts from the click until the new window has been painted.
#include "driver.h"
#include "plainpage.h"
#include "stats.h"

#include "forms/application.h"
#include "pages/pages.h"
#include "quiz/chain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// Which windows have had a paint event since the last clear.
class PaintWatch : public QObject
{
public:
    bool painted(const QWidget *window) const { return m_painted.contains(window); }
    void clear() { m_painted.clear(); }

protected:
    // Installed on the application, so it sees the events of all widgets, but records windows
    // only. Returning false lets each event go on to its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow())
            m_painted.insert(watched);
        return false;
    }

private:
    // Addresses to compare, not to dereference, since a window may be deleted while its entry
    // remains. Clearing before each change also keeps a new window at a reused address from
    // counting as already painted.
    QSet<const QObject *> m_painted;
};

// Set by main() before the first cycle; the functions below use it without a check.
PaintWatch *watch = nullptr;

// Runs the event loop's work until the window has been painted; returns the time since start.
double untilPainted(const QElapsedTimer &timer, const QWidget *window)
{
    // A bounded number of rounds, so a window that gets no paint ends the program instead of
    // hanging it. The time is read after a whole round, and so includes the other work of that
    // round, such as child paints and the deletion of the old page.
    for (int i = 0; i < 1000; ++i) {
        bench::settle();
        if (window && watch->painted(window))
            return double(timer.nsecsElapsed()) / 1e6;
    }
    qFatal("a window was never painted");
}

// Works off late paints and deletions, so that they are not charged to the next timed change.
void idle()
{
    for (int i = 0; i < 3; ++i)
        bench::settle();
}

// The eleven changes in chain order: the page whose Command1 starts each.
QStringList changes()
{
    QStringList from;
    for (const quiz::ChainLink &link : quiz::chain())
        from << link.page;
    // The results page has no link in the chain, yet its button starts the last change, back to
    // page 1.
    from << quiz::resultsPage;
    return from;
}

QString title(const QString &page)
{
    if (const quiz::ChainLink *link = quiz::chainLink(page))
        return QStringLiteral("page %1").arg(link->position);
    return QStringLiteral("results");
}

// Expects the runtime to stand on the first page and leaves it there again, so cycles can follow
// one another. The times of change i are appended to samples[i], which must already exist.
void formsCycle(forms::Runtime &runtime, std::vector<std::vector<double>> &samples)
{
    const QStringList from = changes();
    QElapsedTimer timer;
    for (qsizetype i = 0; i < from.size(); ++i) {
        forms::Page &page = *runtime.loadedPage(from[i]);
        // Answered before the clock starts: only the click and what follows from it are measured.
        bench::answer(page);
        idle();
        watch->clear();
        timer.start();
        bench::next(page);
        // The new page is looked up once, straight after the click. Had the handler not loaded it
        // by then, the null pointer would count as unpainted in each round and the run would end
        // in qFatal.
        const double ms = untilPainted(timer, runtime.loadedPage(bench::following(from[i])));
        samples[std::size_t(i)].push_back(ms);
    }
}

// The window on show comes in through current and is replaced at each change, so the caller ends
// up holding the last one built. It must show the first page at the start, to match the forms
// side.
void plainCycle(const std::map<QString, forms::PageDef> &defs, QWidget *&current,
                std::vector<std::vector<double>> &samples)
{
    const QStringList from = changes();
    QElapsedTimer timer;
    for (qsizetype i = 0; i < from.size(); ++i) {
        idle();
        watch->clear();
        timer.start();
        QWidget *shown = bench::plainPage(defs.at(bench::following(from[i])));
        // Only marks the old window; settle() deletes it inside untilPainted, so its teardown is
        // part of the measured time.
        current->deleteLater();
        shown->showMaximized();
        shown->activateWindow();
        current = shown;
        samples[std::size_t(i)].push_back(untilPainted(timer, shown));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 200;
    forms::prepareApplication();
    forms::Runtime runtime;
    pages::defineAll(runtime);
    // A reported error ends the program, so no figures come from a broken run.
    runtime.setErrorReporter([](const QString &message) { qFatal("%s", qPrintable(message)); });
    watch = new PaintWatch;
    app.installEventFilter(watch);

    // Filled ahead of the cycles, so that making the definitions does not count in the plain
    // side's times.
    std::map<QString, forms::PageDef> defs;
    for (auto *definition : {pages::form1, pages::form2, pages::form3, pages::form4,
                             pages::form5, pages::form6, pages::form7, pages::form8,
                             pages::form9, pages::form10, pages::form11}) {
        forms::PageDef def = definition();
        // Copied first, so the key does not depend on an object that is being moved from.
        const QString name = def.name;
        defs.emplace(name, std::move(def));
    }

    // Both sides start with page 1 on show, which makes change 0 the same step for each.
    runtime.start(quiz::firstPage);
    QWidget *plain = bench::plainPage(defs.at(quiz::firstPage));
    plain->showMaximized();
    idle();

    const std::size_t n = std::size_t(changes().size());
    std::vector<std::vector<double>> formsMs(n), plainMs(n), unused(n);
    for (int i = 0; i < 3; ++i) { // warm-up
        formsCycle(runtime, unused);
        plainCycle(defs, plain, unused);
    }
    for (int i = 0; i < cycles; ++i) {
        // The two sides take turns at going first, so that drift and any effect of the order fall
        // on both.
        if (i % 2 == 0) {
            formsCycle(runtime, formsMs);
            plainCycle(defs, plain, plainMs);
        } else {
            plainCycle(defs, plain, plainMs);
            formsCycle(runtime, formsMs);
        }
    }

    const QStringList from = changes();
    double slowest = 0.0, slowestPlain = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double ratio = bench::median(formsMs[i]) / bench::median(plainMs[i]);
        // With the default 200 samples the rank is 0.9 × 199 + 0.5 = 179.6, cut to index 179: the
        // 180th fastest change.
        const double p90 = bench::quantile(formsMs[i], 0.9);
        slowest = std::max(slowest, *std::max_element(formsMs[i].begin(), formsMs[i].end()));
        slowestPlain =
            std::max(slowestPlain, *std::max_element(plainMs[i].begin(), plainMs[i].end()));
        const QString page = from[qsizetype(i)];
        const QString what = QStringLiteral("page change %1 → %2, ms (median, p10–p90)")
                                 .arg(title(page), title(bench::following(page)));
        bench::printRow(what.toStdString(), bench::spread(formsMs[i], 2),
                        bench::spread(plainMs[i], 2), bench::fixed(ratio, 2), "≤ 1.5, p90 < 16 ms",
                        ratio <= 1.5 && p90 < 16.0);
    }
    // Judged by the maximum, so a single slow change misses the goal. The ratio compares the worst
    // case of each side, and these may come from different page changes.
    bench::printRow("slowest single page change of " + std::to_string(cycles * int(n)) + ", ms",
                    bench::fixed(slowest, 2), bench::fixed(slowestPlain, 2),
                    bench::fixed(slowest / slowestPlain, 2), "< 16 ms", slowest < 16.0);
    // By now this is the window that the last plainCycle left; the ones before it went through
    // deleteLater().
    delete plain;
    return 0;
}
