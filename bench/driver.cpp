/*
 * Plays the quiz without a user. fullPass finds each page by name in the runtime, answers its
 * items, clicks its button, lets the event loop catch up and asks the chain for the next name. The
 * runtime must already stand on the first page, or the lookup ends the process. A separate reader
 * takes memory figures from /proc.
 */
#include "driver.h"

#include "quiz/chain.h"

#include <QCoreApplication>
#include <QFile>
#include <variant>

namespace bench {

namespace {

// std::visit picks the overload by item type, so a new alternative in quiz::Item needs one here
// before this compiles.
struct Answer
{
    forms::Page &page;

    void operator()(const quiz::TypedItem &item) const { page.textBox(item.box).setText(item.key); }
    void operator()(const quiz::ListItem &item) const
    {
        page.comboBox(item.list).setCurrentIndex(item.keyIndex);
    }
    void operator()(const quiz::OptionItem &item) const { page.option(item.option).click(); }
    void operator()(const quiz::PictureItem &item) const
    {
        // The page's own drop handler, as a drop of the source on the target runs it.
        const forms::DropHandler &drop = page.definition().dragDrop.at(item.target);
        forms::Control &source = *page.control(item.source);
        page.runtime().run(page, [&] { drop(page, source, 0.0, 0.0); });
    }
};

} // namespace

void answer(forms::Page &page)
{
    // A page without a chain link has nothing to answer and is left as it is.
    if (const quiz::ChainLink *link = quiz::chainLink(page.name()))
        for (const quiz::Item &item : link->items)
            std::visit(Answer{page}, item);
}

void next(forms::Page &page)
{
    page.button(QStringLiteral("Command1")).click();
}

QString following(const QString &page)
{
    const quiz::ChainLink *link = quiz::chainLink(page);
    return link ? link->next : quiz::firstPage;
}

void settle()
{
    // processEvents() leaves deleteLater() requests of the same loop level pending, so they are
    // sent explicitly; the null receiver means all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString fullPass(forms::Runtime &runtime)
{
    QString total;
    QString name = quiz::firstPage;
    // The pass starts and ends on the same name, hence the test after the body.
    do {
        forms::Page *page = runtime.loadedPage(name);
        if (!page)
            qFatal("the chain did not reach %s", qPrintable(name));
        answer(*page);
        if (name == quiz::resultsPage)
            total = page->label(quiz::totalLabel).caption();
        next(*page);
        settle();
        name = following(name);
    } while (name != quiz::firstPage);
    return total;
}

long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A file of /proc has no size: read it whole, not line by line up to its "end".
    const QByteArray key = QByteArray(field) + ':';
    // With key "VmRSS:", a line "VmRSS:   5120 kB" is cut and simplified to "5120 kB", and its
    // first word gives 5120. A missing field gives -1, like a file that cannot be opened.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).simplified().split(' ').value(0).toLong();
    return -1;
}

} // namespace bench
