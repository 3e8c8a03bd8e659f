#pragma once

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace quiz {

// A word typed into a text box, compared in upper case with the key.
struct TypedItem
{
    QString box;
    QString key;
};

// An entry chosen from a drop-down list, compared by its index; the edit text is never read.
struct ListItem
{
    QString list;
    qint16 keyIndex;
};

// The key option of a frame must be the selected one.
struct OptionItem
{
    QString option;
};

// A drop target must show the very picture of its right source.
struct PictureItem
{
    QString target;
    QString source;
};

using Item = std::variant<TypedItem, ListItem, OptionItem, PictureItem>;

// How a scoring step closes its page and opens the next one.
enum class Closing {
    UnloadFirst, // unload this page; show the next; write the score into the next page
    UnloadLast,  // show the next; write the score into it; unload this page
    HandOff,     // write the score into this page; show the results page; write it there too
};

struct ChainLink
{
    int position;        // 1 to 10
    QString page;
    int pointsBefore;    // the most the earlier pages offer
    QString next;
    Closing closing;
    std::vector<Item> items; // in the order of the tests

    int pointsOffered() const { return static_cast<int>(items.size()); }
};

// The ten question pages in their fixed order.
const std::vector<ChainLink> &chain();
// The link of a question page, or nullptr for any other name.
const ChainLink *chainLink(const QString &page);

inline const QString firstPage = QStringLiteral("Form1");
inline const QString lastQuestionPage = QStringLiteral("Form11");
inline const QString resultsPage = QStringLiteral("Form10");
// The running score on pages 2 to 10, and the final score on page 10.
inline const QString scoreLabel = QStringLiteral("Label1");
// The total on the results page.
inline const QString totalLabel = QStringLiteral("Label2");

// The eight entries that every list of page 2 offers, by index.
const QStringList &seriesWords();

} // namespace quiz
