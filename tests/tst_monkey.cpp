// Random play of the whole quiz, game after game, through the real widgets. After every action:
// the program is alive with one page or has ended cleanly, no run-time error was reported, and
// every score it shows is what our own account of the user's answers says.
// TARVELON_MONKEY_SEED=<n> replays a run; TARVELON_MONKEY_GAMES=<n> plays more (or fewer) games.
#include "quizdriver.h"
#include "quiz/chain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace {

const QString next = QStringLiteral("Command1");
const QString dragPage = QStringLiteral("Form9");
const QStringList sources{"Image8", "Image9", "Image10"};
// The order counts where rectangles are searched: targetAt() returns the first of these that
// contains the point.
const QStringList targets{"Image2", "Image12", "Image11"};

// The two alphabets are parallel: a letter stands at the same index in both, with ё at index 6
// right after е. upper() and lower() find the index in one string and read the other at it, so an
// edit to one needs the same edit to the other.
const QString small = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
const QString capital = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

// The upper case the keys are written in, for Russian and Latin letters; nothing else changes.
QChar upper(QChar c)
{
    if (c >= u'a' && c <= u'z')
        return QChar(char16_t(c.unicode() - 0x20));
    // A character outside the table comes back as it was: à, ß or a Greek letter stays as typed.
    // QString::toUpper would change such letters, and ß would even become two, so this account
    // does not use it.
    const qsizetype i = small.indexOf(c);
    return i < 0 ? c : capital.at(i);
}

QChar lower(QChar c)
{
    if (c >= u'A' && c <= u'Z')
        return QChar(char16_t(c.unicode() + 0x20));
    const qsizetype i = capital.indexOf(c);
    return i < 0 ? c : small.at(i);
}

// Compares letter by letter after upper(), with no trimming and no normalisation. For the key
// "БИТ", "бИт" is right, while "бит " with a space or a word with a combining mark added is wrong.
bool rightWord(const QString &typed, const QString &key)
{
    QString u = typed;
    for (QChar &c : u)
        c = upper(c);
    return u == key;
}

// The bounds are 23 to 24, 35 to 36 and 42 to 43: 23 points give 2, 24 and 35 give 3, 36 and 42
// give 4, 43 gives 5. The first bound is also where check() expects the face on the results page
// to change.
int expectedGrade(int total)
{
    if (total < 24)
        return 2;
    if (total <= 35)
        return 3;
    if (total <= 42)
        return 4;
    return 5;
}

// What users type, by script; an entry may be several code points (emoji sequences, marks).
const std::vector<QStringList> &scripts()
{
    static const std::vector<QStringList> all = {
        QuizDriver::characters(QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")),
        QuizDriver::characters(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "
                                  ".,;:!?-'\"()[]{}<>/\\|@#$%^&*_+=~`")),
        QuizDriver::characters(QStringLiteral("αβγδεζηθικλμνξοπρστυφχψωςΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩάέήίόύώ")),
        QuizDriver::characters(QStringLiteral("中文字测试日本語漢字한국어かなカナ、。𠀋𪚲")),
        QuizDriver::characters(QStringLiteral("العربيةمرحباً٠١٢؟")),
        QuizDriver::characters(QStringLiteral("עבריתשלוםאבגדה")),
        {QStringLiteral("😀"), QStringLiteral("👍"), QStringLiteral("🇷🇺"),
         QStringLiteral("👨‍👩‍👧"), QStringLiteral("❤️"), QStringLiteral("🧮"),
         QStringLiteral("👍🏽")},
        {QStringLiteral("е\u0301"), QStringLiteral("и\u0306"), QStringLiteral("\u0301"),
         QStringLiteral("\u0336"), QStringLiteral("a\u0308"), QStringLiteral("\u20DD")},
        {QStringLiteral("\t"), QString(QChar(0)), QStringLiteral("\u202E"), QStringLiteral("\u202D"),
         QStringLiteral("\u200B"), QStringLiteral("\u200D"), QStringLiteral("\uFEFF"),
         QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\u0007"),
         QStringLiteral("\u001B"), QStringLiteral("\u007F"), QStringLiteral("\u00AD"),
         QStringLiteral("\u00A0"), QStringLiteral("\u2028")},
        // Letters that other upper-case rules change and ours keeps.
        QuizDriver::characters(QStringLiteral("àéîõüÿßÀÉѐѓєїљњћќѝўџ")),
    };
    return all;
}

// Carries a finding from anywhere in the play up to randomPlay(). QFAIL only returns from the
// function it stands in, so used deep in a helper it would let the play run on; an exception ends
// the whole run.
struct Failure
{
    QString what;
};

// With noreturn, a function such as frameOf() may end in a call of this without a return value
// after it.
[[noreturn]] void fail(const QString &what)
{
    throw Failure{what};
}

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    // Climbs from the widget to the nearest control around it. The control itself gives its name;
    // a widget inside it, such as the edit field of a list, gives the control's name, a slash and
    // its own class name. With no control on the way up, the object name or the class name has to
    // do.
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (const auto *c = dynamic_cast<const forms::Control *>(p))
            return p == w ? c->name() : c->name() + "/" + w->metaObject()->className();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString buttonName(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    case Qt::MiddleButton:
        return QStringLiteral("middle");
    default:
        return QStringLiteral("button%1").arg(int(b));
    }
}

QString visible(const QString &text)
{
    QString out;
    for (char32_t cp : text.toUcs4()) {
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || (cp >= 0x2000 && cp < 0x2070) || cp == 0xFEFF)
            out += QStringLiteral("\\u%1").arg(uint(cp), 4, 16, QChar(u'0'));
        else
            out += QString::fromUcs4(&cp, 1);
    }
    // The cut is made at 60 units of the escaped text, while the number in brackets is the length
    // of the original, so the two need not agree when much was escaped.
    return out.size() > 60 ? out.left(60) + QStringLiteral("…(%1)").arg(text.size()) : out;
}

// Our account of one page's items, kept from what the user did.
struct PageModel
{
    std::map<QString, QString> texts;   // text box: what it holds
    std::map<QString, int> lists;       // list: the chosen entry, -1 for none
    std::map<QString, QString> checked; // frame: its selected option, empty for none
    std::map<QString, QString> shown;   // drop target: the source whose picture it shows

    // Compares all four maps, keys and values. enter() relies on it to tell that a page opens
    // exactly as fresh() describes it.
    bool operator==(const PageModel &) const = default;
};

QString frameOf(const forms::Runtime &runtime, const QString &page, const QString &option)
{
    for (const forms::ControlDef &c : runtime.definitions().at(page).controls)
        if (c.name == option)
            return c.parent;
    fail(QStringLiteral("%1 has no %2").arg(page, option));
}

QStringList optionsIn(const forms::Runtime &runtime, const QString &page, const QString &frame)
{
    QStringList names;
    for (const forms::ControlDef &c : runtime.definitions().at(page).controls)
        if (c.kind == forms::Kind::OptionButton && c.parent == frame)
            names << c.name;
    return names;
}

// The points our account gives a page.
int points(const forms::Runtime &runtime, const quiz::ChainLink &link, const PageModel &m)
{
    int n = 0;
    for (const quiz::Item &item : link.items) {
        if (const auto *t = std::get_if<quiz::TypedItem>(&item))
            n += rightWord(m.texts.at(t->box), t->key);
        else if (const auto *l = std::get_if<quiz::ListItem>(&item))
            n += m.lists.at(l->list) == l->keyIndex;
        else if (const auto *o = std::get_if<quiz::OptionItem>(&item))
            n += m.checked.at(frameOf(runtime, link.page, o->option)) == o->option;
        else if (const auto *p = std::get_if<quiz::PictureItem>(&item))
            n += m.shown.at(p->target) == p->source;
    }
    return n;
}

QString summary(const PageModel &m)
{
    // The sign between name and value tells the kind: "=" for text boxes and lists, ":" for a
    // frame's option, "<" for the picture on a target. A dash stands for no option or no picture,
    // and -1 for no list entry.
    QStringList parts;
    for (const auto &[k, v] : m.texts)
        parts << k + "=\"" + visible(v) + "\"";
    for (const auto &[k, v] : m.lists)
        parts << k + "=" + QString::number(v);
    for (const auto &[k, v] : m.checked)
        parts << k + ":" + (v.isEmpty() ? QStringLiteral("-") : v);
    for (const auto &[k, v] : m.shown)
        parts << k + "<" + (v.isEmpty() ? QStringLiteral("-") : v);
    return parts.join(' ');
}

// Plays one action at a time: act() draws and performs it, observe() lets the events settle and
// compares the quiz with m_model and m_total. Drops, and choices set directly in a list, are
// predicted before the widgets are read; typed text, options and choices by keys are taken over
// from the widgets and scored when the page is left. All random draws come from m_rng, so an extra
// or a missing draw changes the rest of a seeded run.
class Monkey
{
public:
    explicit Monkey(quint32 seed)
        : m_rng(seed), m_finished(&m_quiz.runtime(), &forms::Runtime::finished)
    {
    }

    void play(int games);
    QString report() const;
    QString where() const;

private:
    enum class Kind { Answer, Type, Compose, Choose, Pick, Drop, Click, Key, Drag, Close, Leave };

    // Gives 0 to n - 1, so n must be at least 1. any() and anyOf() pass the size of their list,
    // hence neither may be given an empty one.
    int chance(int n) { return m_rng.bounded(n); }
    bool oneIn(int n) { return m_rng.bounded(n) == 0; }
    // Returns a reference into the vector passed in, valid only as long as that vector is.
    template <class T> const T &any(const std::vector<T> &v) { return v[std::size_t(chance(int(v.size())))]; }
    QString anyOf(const QStringList &l) { return l.at(chance(int(l.size()))); }

    // The page the action began on: it stays until the events are settled, even when the action
    // has moved on to the next one, and whatever still reaches it must do nothing.
    forms::Page &page()
    {
        if (!m_page)
            fail(QStringLiteral("the page went in the middle of an action"));
        return *m_page;
    }
    // Null on a page that is not a link of the chain. The callers test for it or have dealt with
    // the results page before.
    const quiz::ChainLink *link() const { return quiz::chainLink(m_current); }
    void note(const QString &what);

    // Actions.
    void act();
    Kind chooseKind();
    void answer();
    void typeInto(QWidget *box, bool clearFirst, const QString &text, bool compose);
    void choose(const QString &list, int index);
    void pick(const QString &option);
    void dropOnto(const QString &source, const QString &target);
    void randomClick();
    void randomKey();
    void randomDrag();
    void leave();
    void closeBox();
    void dealWithPopup();

    // The mouse as our account sees it.
    QPoint randomPointIn(const QWidget *w);
    QWidget *under(QPoint onPage);
    void press(QWidget *w, QPoint onPage, Qt::MouseButton b, Qt::KeyboardModifiers mods);
    void moveTo(QWidget *w, QPoint onPage);
    void release(QWidget *w, QPoint onPage, Qt::MouseButton b, Qt::KeyboardModifiers mods);
    void doubleClick(QWidget *w, QPoint onPage, Qt::MouseButton b, Qt::KeyboardModifiers mods);
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
    QString targetAt(QPoint onPage);

    // Text users type.
    QString randomText();
    QString rightAnswer(const QString &key);
    QString nearMiss(const QString &key);

    // Checks.
    void observe();
    void enter(const QString &name);
    PageModel read(forms::Page &p) const;
    PageModel fresh(forms::Page &p) const;
    void check(forms::Page &p);
    void gameOver(const QString &how);

    QRandomGenerator m_rng;
    QuizDriver m_quiz;
    // Constructed from m_quiz.runtime(), so it must stay declared after m_quiz: members are
    // initialised in the order of declaration, not in that of the constructor's list.
    QSignalSpy m_finished;
    // How many times the program has ended by our account. observe() holds it against the number
    // of signals in m_finished, so an end signalled twice or not at all is noticed.
    int m_ends = 0;

    QString m_current; // the loaded page, empty after an end
    QPointer<forms::Page> m_page;
    PageModel m_model;
    int m_total = 0; // points earned in this game by our account
    // Actions left on this page before chooseKind() gives nothing but Leave. Set by enter() for
    // each page.
    int m_budget = 0;
    // The chance, from 0 to 1, that answer() gives the right answer. Drawn once per game, on the
    // first page.
    double m_skill = 0;
    int m_calm = 0; // how strongly actions keep to answering
    // What the current action counts as. observe() decides by it whether the program may have
    // ended and whether the page may have changed, so an action that turns into another kind has
    // to set it anew.
    Kind m_kind = Kind::Leave;
    std::optional<QString> m_dragging; // the source of the drag in progress
    // Set only by the branch of choose() whose result is certain; the next check() compares it
    // with the list and clears it.
    std::optional<std::pair<QString, int>> m_expectChoice; // list, index

    std::deque<QString> m_log;
    int m_game = 0;
    int m_actions = 0;
    int m_results = 0;
    int m_closed = 0;
    int m_exits = 0;
    int m_best = 0;
    std::map<int, int> m_grades;
    std::map<Kind, int> m_kinds;
    int m_popups = 0;
};

void Monkey::note(const QString &what)
{
    m_log.push_back(QStringLiteral("#%1 %2: %3").arg(m_actions).arg(m_current, what));
    // Only the last 40 notes are kept, which bounds the memory of a long run and the length of a
    // failure message.
    if (m_log.size() > 40)
        m_log.pop_front();
}

QString Monkey::where() const
{
    // Uses only the monkey's own account and asks no widget, so it also works after a failure that
    // left no page to ask.
    QString s = QStringLiteral("game %1, action %2, page %3, total %4\nmodel: %5\nlast actions:\n")
                    .arg(m_game)
                    .arg(m_actions)
                    .arg(m_current.isEmpty() ? QStringLiteral("none") : m_current)
                    .arg(m_total)
                    .arg(summary(m_model));
    for (const QString &l : m_log)
        s += "  " + l + "\n";
    return s;
}

QString Monkey::report() const
{
    QStringList grades;
    for (const auto &[g, n] : m_grades)
        grades << QStringLiteral("%1: %2").arg(g).arg(n);
    // Needs an entry for each kind that can be counted in m_kinds, because at() below throws for a
    // missing one.
    static const std::map<Kind, QString> names = {
        {Kind::Answer, "answers"}, {Kind::Type, "typing"},  {Kind::Compose, "compositions"},
        {Kind::Choose, "choices"}, {Kind::Pick, "options"}, {Kind::Drop, "drops"},
        {Kind::Click, "clicks"},   {Kind::Key, "keys"},     {Kind::Drag, "drags"},
        {Kind::Close, "closes"},   {Kind::Leave, "steps on"}};
    QStringList kinds;
    for (const auto &[k, n] : m_kinds)
        kinds << QStringLiteral("%1 %2").arg(n).arg(names.at(k));
    kinds << QStringLiteral("%1 open lists").arg(m_popups);
    // The numbered places are filled by number and not by position, so %8, the list of kinds,
    // stands early in the text and comes last in the arguments. One is taken off m_game because it
    // already names the game after the last finished one.
    return QStringLiteral("%1 games, %2 actions (%8); results reached %3 times (grades %4), best "
                          "%5; %6 ended by the close box, %7 by \"Выход\" or Esc")
        .arg(m_game - 1)
        .arg(m_actions)
        .arg(m_results)
        .arg(grades.join(", "))
        .arg(m_best)
        .arg(m_closed)
        .arg(m_exits)
        .arg(kinds.join(", "));
}

void Monkey::play(int games)
{
    // A slow double click: what our clicks do never hangs on how fast this machine is.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
    m_quiz.start();
    m_game = 1;
    enter(quiz::firstPage);
    // m_game is advanced by gameOver(), which observe() calls on a new test or an end. When the
    // loop stops, the first page of the following game has already been opened and checked.
    while (m_game <= games) {
        ++m_actions;
        act();
        observe();
    }
}

// ---- actions ----

Monkey::Kind Monkey::chooseKind()
{
    // The budget stays at zero until another page is entered, so a step that did not get off the
    // page, for example with a Space that hit some other control, is simply tried again by the
    // next action.
    if (m_budget <= 0)
        return Kind::Leave;
    --m_budget;
    // Closing is kept rare, 1 in 400 on a question page and 1 in 40 on the results page, since it
    // ends the game at once and frequent closing would leave few games that reach the results.
    if (oneIn(m_current == quiz::resultsPage ? 40 : 400))
        return Kind::Close;
    // The calmer the player, the more of the actions are answers. On a page without lists and
    // options the other weights add up to 14, so answers are 4 of 18 at m_calm 0 and 16 of 30 at
    // m_calm 3.
    std::vector<std::pair<Kind, int>> weights = {
        {Kind::Answer, 4 + 4 * m_calm}, {Kind::Type, 3},  {Kind::Compose, 1}, {Kind::Click, 4},
        {Kind::Key, 4},                 {Kind::Drag, 2},
    };
    // Choose and Pick are offered only when the page has such a control. act() counts on this: it
    // draws from the names it collects without testing for an empty list.
    bool lists = false, options = false;
    for (const forms::Control *c : page().controls()) {
        lists |= c->kind() == forms::Kind::ComboBox;
        options |= c->kind() == forms::Kind::OptionButton;
    }
    if (lists)
        weights.push_back({Kind::Choose, 3});
    if (options)
        weights.push_back({Kind::Pick, 3});
    if (m_current == dragPage)
        weights.push_back({Kind::Drop, 3});
    // Replaces the weights instead of adding to them: the results page is only clicked, keyed and
    // dragged on.
    if (m_current == quiz::resultsPage)
        weights = {{Kind::Click, 2}, {Kind::Key, 2}, {Kind::Drag, 1}};
    int sum = 0;
    for (const auto &w : weights)
        sum += w.second;
    // A weighted draw: r is below the sum, and each weight passed over is taken off it. On the
    // results page with weights 2, 2, 1, an r of 3 passes Click, becomes 1 and stops at Key.
    int r = chance(sum);
    for (const auto &[k, w] : weights) {
        if (r < w)
            return k;
        r -= w;
    }
    return Kind::Leave;
}

void Monkey::act()
{
    // Must come first: a list left open by the last action would otherwise take the keys and
    // clicks meant for the page.
    dealWithPopup();
    m_kind = chooseKind();
    ++m_kinds[m_kind];
    switch (m_kind) {
    case Kind::Answer:
        answer();
        break;
    case Kind::Type:
    case Kind::Compose: {
        std::vector<QWidget *> boxes;
        for (forms::Control *c : page().controls())
            if (c->kind() == forms::Kind::TextBox || c->kind() == forms::Kind::ComboBox)
                boxes.push_back(c->widget());
        // Without a box the action becomes a key, and m_kind must say so: a key may press a button
        // and go on to the next page, which observe() rejects for typing.
        if (boxes.empty()) {
            m_kind = Kind::Key;
            return randomKey();
        }
        typeInto(any(boxes), false, randomText(), m_kind == Kind::Compose);
        break;
    }
    case Kind::Choose: {
        QStringList lists;
        for (forms::Control *c : page().controls())
            if (c->kind() == forms::Kind::ComboBox)
                lists << c->name();
        // Any entry of the series, right or wrong; the index is in range because check() requires
        // each list to hold exactly these words.
        choose(anyOf(lists), chance(int(quiz::seriesWords().size())));
        break;
    }
    case Kind::Pick: {
        QStringList options;
        for (forms::Control *c : page().controls())
            if (c->kind() == forms::Kind::OptionButton)
                options << c->name();
        pick(anyOf(options));
        break;
    }
    case Kind::Drop:
        dropOnto(anyOf(sources), anyOf(targets));
        break;
    case Kind::Click:
        randomClick();
        break;
    case Kind::Key:
        randomKey();
        break;
    case Kind::Drag:
        randomDrag();
        break;
    case Kind::Close:
        closeBox();
        break;
    case Kind::Leave:
        leave();
        break;
    }
}

// An answer to one item of the page: right as often as this game's player knows it.
void Monkey::answer()
{
    const quiz::ChainLink *l = link();
    if (!l)
        return randomClick();
    // A careful player goes on to what is not right yet.
    std::vector<quiz::Item> open;
    for (const quiz::Item &i : l->items) {
        quiz::ChainLink one = *l;
        one.items = {i};
        if (points(m_quiz.runtime(), one, m_model) == 0)
            open.push_back(i);
    }
    const quiz::Item item = !open.empty() && chance(4) < m_calm ? any(open) : any(l->items);
    const bool knows = m_rng.generateDouble() < m_skill;
    forms::Page &p = page();
    if (const auto *t = std::get_if<quiz::TypedItem>(&item)) {
        typeInto(&p.textBox(t->box), true, knows ? rightAnswer(t->key) : nearMiss(t->key),
                 oneIn(8));
    } else if (const auto *li = std::get_if<quiz::ListItem>(&item)) {
        const int n = int(quiz::seriesWords().size());
        int index = knows ? li->keyIndex : chance(n);
        if (!knows && index == li->keyIndex)
            index = (index + 1) % n;
        choose(li->list, index);
    } else if (const auto *o = std::get_if<quiz::OptionItem>(&item)) {
        QStringList others = optionsIn(m_quiz.runtime(), m_current, frameOf(m_quiz.runtime(), m_current, o->option));
        others.removeAll(o->option);
        pick(knows ? o->option : anyOf(others));
    } else if (const auto *pi = std::get_if<quiz::PictureItem>(&item)) {
        QStringList others = sources;
        others.removeAll(pi->source);
        dropOnto(knows ? pi->source : anyOf(others), pi->target);
    }
}

// Focus by a click in the box (or a tab there), maybe all selected first, then typing: one key
// event per character, or an input method's composition committed at once.
void Monkey::typeInto(QWidget *box, bool clearFirst, const QString &text, bool compose)
{
    forms::Page &p = page();
    if (oneIn(3)) {
        box->setFocus(Qt::TabFocusReason);
    } else {
        // In a list, the edit field: its arrow would open the list.
        auto *combo = qobject_cast<QComboBox *>(box);
        const QPoint at = randomPointIn(combo ? combo->lineEdit() : box);
        QWidget *w = under(at);
        press(w, at, Qt::LeftButton, Qt::NoModifier);
        release(w, at, Qt::LeftButton, Qt::NoModifier);
    }
    if (clearFirst) {
        if (oneIn(2)) {
            key(Qt::Key_A, Qt::ControlModifier);
        } else {
            key(Qt::Key_End);
            key(Qt::Key_Home, Qt::ShiftModifier);
        }
        if (text.isEmpty() || oneIn(4))
            key(oneIn(2) ? Qt::Key_Backspace : Qt::Key_Delete);
    }
    QWidget *to = p.focusWidget() ? p.focusWidget() : &p;
    note(QStringLiteral("%1 \"%2\" into %3 (focus %4%5)")
             .arg(compose ? "compose" : "type", visible(text), describe(box), describe(to),
                  clearFirst ? QStringLiteral(", all selected") : QString()));
    if (compose) {
        QInputMethodEvent preedit(QuizDriver::characters(text).mid(0, 2).join(QString()), {});
        QApplication::sendEvent(to, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(to, &commit);
        return;
    }
    QuizDriver::type(to, text);
}

// A choice from a list: set as a user choice, by arrow keys, or in the open list by keys.
void Monkey::choose(const QString &list, int index)
{
    forms::ComboBox &combo = page().comboBox(list);
    const int how = chance(3);
    if (how == 0) {
        note(QStringLiteral("choose %1 in %2").arg(index).arg(list));
        combo.setCurrentIndex(index);
        // Only this branch predicts the outcome. The branches with keys can stop short or be
        // cancelled, so there the choice is learned from the widget by check().
        m_expectChoice = std::make_pair(list, index);
        return;
    }
    const QPoint at = randomPointIn(combo.lineEdit());
    press(combo.lineEdit(), at, Qt::LeftButton, Qt::NoModifier);
    release(combo.lineEdit(), at, Qt::LeftButton, Qt::NoModifier);
    if (how == 1) {
        note(QStringLiteral("arrows to %1 in %2").arg(index).arg(list));
        // The direction is worked out again before each key; with nothing chosen the index is -1,
        // so the first key is Down. The limit of 12 keeps a list that does not move from holding
        // up the run.
        for (int i = 0; i < 12 && combo.currentIndex() != index; ++i)
            key(combo.currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        return;
    }
    note(QStringLiteral("open list %1, keys to %2").arg(list).arg(index));
    if (oneIn(2))
        key(Qt::Key_F4);
    else
        key(Qt::Key_Down, Qt::AltModifier);
    // If neither key opened a list there is nothing to choose in, and the action ends as a mere
    // click and key press.
    QWidget *popup = QApplication::activePopupWidget();
    auto *view = popup ? popup->findChild<QAbstractItemView *>() : nullptr;
    if (!view)
        return;
    ++m_popups;
    for (int i = 0; i < 12 && view->currentIndex().row() != index; ++i)
        QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    // One time in five the open list is left by Esc instead of being confirmed. Either result is
    // accepted, and check() reads what the list holds then.
    QTest::keyClick(view, oneIn(5) ? Qt::Key_Escape : Qt::Key_Return);
}

void Monkey::pick(const QString &option)
{
    QWidget *w = page().option(option).widget();
    const QPoint at = randomPointIn(w);
    // The press goes to the widget really under the point, which need not be the option itself. No
    // selection is predicted here; check() reads it back.
    QWidget *u = under(at);
    note(QStringLiteral("click option %1 (under the pointer: %2)").arg(option, describe(u)));
    press(u, at, Qt::LeftButton, Qt::NoModifier);
    release(u, at, Qt::LeftButton, Qt::NoModifier);
}

// A plain drag of a source picture onto a target, with a few moves on the way.
void Monkey::dropOnto(const QString &source, const QString &target)
{
    forms::Page &p = page();
    QWidget *from = p.pictureBox(source).widget();
    const QPoint start = randomPointIn(from);
    const QPoint end = randomPointIn(p.pictureBox(target).widget());
    note(QStringLiteral("drag %1 onto %2").arg(source, target));
    // Press, moves and release all go to the source picture, even with the pointer over another
    // widget, because a widget that took the press keeps the mouse until the button is let go.
    press(from, start, Qt::LeftButton, Qt::NoModifier);
    for (int i = chance(3); i > 0; --i)
        moveTo(from, QPoint(chance(p.width()), chance(p.height())));
    moveTo(from, end);
    release(from, end, Qt::LeftButton, Qt::NoModifier);
}

Qt::MouseButton randomButton(QRandomGenerator &rng)
{
    // Out of 100: 0 to 74 left, 75 to 86 right, 87 to 95 middle and 96 to 99 the back button.
    const int r = rng.bounded(100);
    if (r < 75)
        return Qt::LeftButton;
    if (r < 87)
        return Qt::RightButton;
    if (r < 96)
        return Qt::MiddleButton;
    return Qt::BackButton;
}

Qt::KeyboardModifiers randomModifiers(QRandomGenerator &rng)
{
    // Four times in five no modifier at all. In the fifth each of the three is tossed for on its
    // own, so several may be held together, or none.
    if (rng.bounded(5) != 0)
        return Qt::NoModifier;
    Qt::KeyboardModifiers m;
    if (rng.bounded(2))
        m |= Qt::ShiftModifier;
    if (rng.bounded(2))
        m |= Qt::ControlModifier;
    if (rng.bounded(2))
        m |= Qt::AltModifier;
    return m;
}

// A click anywhere: on a control of the page or on the page itself, any button.
void Monkey::randomClick()
{
    forms::Page &p = page();
    QPoint at;
    // One click in three lands anywhere on the page, gaps between controls included. The others
    // aim at a control; hidden ones are left out, since a user could not aim at them.
    if (oneIn(3)) {
        at = QPoint(1 + chance(p.width() - 1), 1 + chance(p.height() - 1));
    } else {
        std::vector<QWidget *> shown;
        for (forms::Control *c : p.controls())
            if (c->widget()->isVisibleTo(&p))
                shown.push_back(c->widget());
        at = randomPointIn(any(shown));
    }
    QWidget *w = under(at);
    const Qt::MouseButton b = randomButton(m_rng);
    const Qt::KeyboardModifiers mods = randomModifiers(m_rng);
    const bool twice = oneIn(6);
    note(QStringLiteral("%1 %2 click at (%3, %4) on %5")
             .arg(twice ? "double" : "single", buttonName(b))
             .arg(at.x())
             .arg(at.y())
             .arg(describe(w)));
    if (twice) {
        doubleClick(w, at, b, mods);
    } else {
        press(w, at, b, mods);
        release(w, at, b, mods);
    }
}

void Monkey::randomKey()
{
    struct K
    {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int weight;
    };
    // The weights add up to 40. Return and Enter together have 2 of them, so about one random key
    // in 20 tries to go on, while Tab and Backtab with 10 keep the focus wandering.
    static const std::vector<K> keys = {
        {Qt::Key_Tab, Qt::NoModifier, 6},      {Qt::Key_Backtab, Qt::ShiftModifier, 4},
        {Qt::Key_Return, Qt::NoModifier, 1},   {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Escape, Qt::NoModifier, 2},   {Qt::Key_Left, Qt::NoModifier, 2},
        {Qt::Key_Right, Qt::NoModifier, 2},    {Qt::Key_Up, Qt::NoModifier, 3},
        {Qt::Key_Down, Qt::NoModifier, 3},     {Qt::Key_Space, Qt::NoModifier, 3},
        {Qt::Key_Home, Qt::NoModifier, 2},     {Qt::Key_End, Qt::NoModifier, 2},
        {Qt::Key_Home, Qt::ShiftModifier, 1},  {Qt::Key_End, Qt::ShiftModifier, 1},
        {Qt::Key_Backspace, Qt::NoModifier, 3}, {Qt::Key_Delete, Qt::NoModifier, 1},
        {Qt::Key_PageDown, Qt::NoModifier, 1}, {Qt::Key_F4, Qt::NoModifier, 1},
        {Qt::Key_A, Qt::ControlModifier, 1},
    };
    int sum = 0;
    for (const K &k : keys)
        sum += k.weight;
    // The same draw as in chooseKind(): weights passed over are taken off until r falls inside
    // one.
    int r = chance(sum);
    for (const K &k : keys) {
        if (r < k.weight) {
            note(QStringLiteral("key %1 on %2")
                     .arg(QKeySequence(k.key | k.mods).toString(), describe(page().focusWidget())));
            key(k.key, k.mods);
            return;
        }
        r -= k.weight;
    }
}

// Press somewhere, wander, let go somewhere, buttons and modifiers at random; now and then
// the release is of another button, and the first stays held a while.
void Monkey::randomDrag()
{
    forms::Page &p = page();
    auto anywhere = [&] {
        // From 30 pixels outside the page on the left and top to 29 beyond its width and height,
        // so that drags also leave the window.
        return QPoint(chance(p.width() + 60) - 30, chance(p.height() + 60) - 30);
    };
    QPoint from(1 + chance(p.width() - 1), 1 + chance(p.height() - 1));
    QWidget *w = under(from);
    const Qt::MouseButton b = randomButton(m_rng);
    const Qt::KeyboardModifiers mods = randomModifiers(m_rng);
    // One time in seven the button to let go is drawn anew, which may give the same one again.
    const Qt::MouseButton letGo = oneIn(7) ? randomButton(m_rng) : b;
    QPoint to = anywhere();
    note(QStringLiteral("%1 drag from (%2, %3) on %4 to (%5, %6), %7 let go")
             .arg(buttonName(b))
             .arg(from.x())
             .arg(from.y())
             .arg(describe(w))
             .arg(to.x())
             .arg(to.y())
             .arg(buttonName(letGo)));
    press(w, from, b, mods);
    for (int i = chance(4); i > 0; --i)
        moveTo(w, anywhere());
    moveTo(w, to);
    release(w, to, letGo, mods);
    // After letting go of another button, the first one is released later in half the cases. In
    // the rest it is never let go: a drag begun with the left button then stays open in m_dragging
    // for later actions.
    if (letGo != b && oneIn(2)) {
        to = anywhere();
        moveTo(w, to);
        note(QStringLiteral("  and %1 let go at (%2, %3)").arg(buttonName(b)).arg(to.x()).arg(to.y()));
        release(w, to, b, mods);
    }
}

// "Далее" (or the results page's buttons) by a click, Enter, Esc or the keyboard's Tab and Space.
void Monkey::leave()
{
    forms::Page &p = page();
    if (m_current == quiz::resultsPage) {
        // Of 20 draws, 10 click for a new test, 3 press Enter, 3 click the exit, 2 press Esc and 2
        // use the close box. Only the last changes m_kind, so observe() can tell a close from the
        // other ways out.
        const int r = chance(20);
        if (r < 10) {
            note(QStringLiteral("click \"Новый тест\""));
            QuizDriver::click(p, QStringLiteral("Command1"));
        } else if (r < 13) {
            note(QStringLiteral("Enter"));
            key(Qt::Key_Return);
        } else if (r < 16) {
            note(QStringLiteral("click \"Выход\""));
            QuizDriver::click(p, QStringLiteral("Command2"));
        } else if (r < 18) {
            note(QStringLiteral("Esc"));
            key(Qt::Key_Escape);
        } else {
            closeBox();
        }
        return;
    }
    const int r = chance(10);
    if (r < 6) {
        QWidget *b = p.button(next).widget();
        const QPoint at = randomPointIn(b);
        note(QStringLiteral("click \"Далее\" at (%1, %2)").arg(at.x()).arg(at.y()));
        press(under(at), at, Qt::LeftButton, Qt::NoModifier);
        release(under(at), at, Qt::LeftButton, Qt::NoModifier);
    } else if (r < 8) {
        note(QStringLiteral("Enter on %1").arg(describe(p.focusWidget())));
        key(oneIn(2) ? Qt::Key_Return : Qt::Key_Enter);
    } else {
        note(QStringLiteral("Tab to \"Далее\", then Space"));
        // The limit of 40 stops a round of Tab that does not come to the button. Space then goes
        // to whatever has the focus, and with the budget used up the next action tries to leave
        // again.
        for (int i = 0; i < 40 && QuizDriver::focused(p) != next; ++i)
            key(Qt::Key_Tab);
        key(Qt::Key_Space);
    }
}

void Monkey::closeBox()
{
    // leave() comes here too, with its own kind set. observe() accepts an end on a question page
    // only for Close and counts closes apart from exits, so the kind has to be changed before the
    // window is closed.
    m_kind = Kind::Close;
    note(QStringLiteral("close box"));
    QuizDriver::closeWindow(page());
}

// An open list takes the keys and the mouse: the user chooses in it by keys or closes it.
void Monkey::dealWithPopup()
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return;
    auto *view = popup->findChild<QAbstractItemView *>();
    QWidget *to = view ? static_cast<QWidget *>(view) : popup;
    note(QStringLiteral("in the open list"));
    ++m_popups;
    for (int i = chance(4); i > 0; --i)
        QTest::keyClick(to, oneIn(2) ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(to, oneIn(2) ? Qt::Key_Escape : Qt::Key_Return);
    QuizDriver::settle();
    // The old pointer is only compared here; it is used again only if that very popup is still the
    // active one. The check after it takes the choice into the account now: left to the end of the
    // coming action, it could add a second changed text box to that action and look like an error.
    if (QApplication::activePopupWidget() == popup)
        popup->hide();
    // What the choice did is read back with the next action's check.
    if (!m_current.isEmpty())
        check(page());
}

// ---- the mouse ----

QPoint Monkey::randomPointIn(const QWidget *w)
{
    // A widget with no width or height still gives the point 0, since chance() needs at least 1.
    const QPoint local(chance(std::max(1, w->width())), chance(std::max(1, w->height())));
    return w->mapTo(&page(), local);
}

// The widget a real mouse would send a press at that place to.
QWidget *Monkey::under(QPoint onPage)
{
    forms::Page &p = page();
    QWidget *w = p.childAt(onPage);
    return w ? w : &p;
}

// QTest takes a point of (0, 0) for the widget's centre: that one pixel goes to its neighbour.
QPoint local(QWidget *w, QPoint onPage, const QWidget *pageWidget)
{
    QPoint at = w->mapFrom(pageWidget, onPage);
    if (at.isNull())
        at = QPoint(1, 0);
    return at;
}

void Monkey::press(QWidget *w, QPoint onPage, Qt::MouseButton b, Qt::KeyboardModifiers mods)
{
    forms::Page &p = page();
    // The account changes before the event is sent, because handling the event may already take
    // the page away. Only the left button matters to it; presses of other buttons leave a drag in
    // progress as it is.
    if (b == Qt::LeftButton) {
        // A press of the drag's button ends the drag; on a source it begins one.
        m_dragging.reset();
        if (m_current == dragPage && !p.isUnloaded()) {
            auto *c = dynamic_cast<forms::Control *>(w);
            if (c && sources.contains(c->name()))
                m_dragging = c->name();
        }
    }
    QTest::mousePress(w, b, mods, local(w, onPage, &p));
}

void Monkey::moveTo(QWidget *w, QPoint onPage)
{
    QTest::mouseMove(w, local(w, onPage, &page()));
}

// The drop target under the pointer, by the page's geometry, or empty.
QString Monkey::targetAt(QPoint onPage)
{
    forms::Page &p = page();
    // Drop targets exist for our account on the drag page alone; elsewhere the result is empty and
    // a release changes nothing.
    if (m_current != dragPage)
        return {};
    for (const QString &t : targets) {
        QWidget *w = p.pictureBox(t).widget();
        if (QRect(w->mapTo(&p, QPoint(0, 0)), w->size()).contains(onPage))
            return t;
    }
    return {};
}

void Monkey::release(QWidget *w, QPoint onPage, Qt::MouseButton b, Qt::KeyboardModifiers mods)
{
    forms::Page &p = page();
    const QPoint at = local(w, onPage, &p);
    // local() may have moved the point by one pixel, from (0, 0) to (1, 0) of the widget. The
    // target is looked up at the point really sent, or the account could disagree with the page at
    // the edge of a picture.
    const QPoint really = w->mapTo(&p, at);
    if (p.isUnloaded())
        m_dragging.reset(); // hidden: the drag is over
    // A drop puts the source in the target's entry, over what was there. Let go elsewhere, the
    // drag ends without a change. The same source may end up on several targets, as nothing is
    // removed from the others.
    if (b == Qt::LeftButton && m_dragging) {
        const QString t = targetAt(really);
        if (!t.isEmpty())
            m_model.shown[t] = *m_dragging;
        m_dragging.reset();
    }
    QTest::mouseRelease(w, b, mods, at);
}

void Monkey::doubleClick(QWidget *w, QPoint onPage, Qt::MouseButton b, Qt::KeyboardModifiers mods)
{
    // Pressed and let go on one spot, the widget's own: no drop, and no drag goes on.
    if (b == Qt::LeftButton)
        m_dragging.reset();
    QuizDriver::doubleClick(w, local(w, onPage, &page()), b, mods);
    QTest::qWait(2); // past the double-click time: the next click is a single one
}

void Monkey::key(Qt::Key k, Qt::KeyboardModifiers mods)
{
    forms::Page &p = page();
    // In our account Esc ends a drag, as a press or release of the left button does, so a later
    // release must not count as a drop.
    if (k == Qt::Key_Escape)
        m_dragging.reset();
    QuizDriver::key(p, k, mods);
}

// ---- text ----

QString Monkey::randomText()
{
    const int r = chance(100);
    // Out of 100 texts 8 are empty, 6 have 200 to 400 entries and the rest 1 to 24. An entry can
    // be several code points, so the string may be longer than that.
    if (r < 8)
        return {};
    const int length = r < 14 ? 200 + chance(201) : 1 + chance(24);
    const auto &all = scripts();
    const bool mixed = oneIn(3);
    const QStringList *script = &all[std::size_t(chance(int(all.size())))];
    QString text;
    for (int i = 0; i < length; ++i) {
        // A mixed text draws a new script for each entry; otherwise the one drawn before the loop
        // serves for the whole text.
        if (mixed)
            script = &all[std::size_t(chance(int(all.size())))];
        text += anyOf(*script);
    }
    return text;
}

QString Monkey::rightAnswer(const QString &key)
{
    // Each letter is lowered on the toss of a coin, so "БИТ" may come out as "бИт". It stays
    // right, because rightWord() raises the letters again.
    QString s = key;
    for (QChar &c : s)
        if (oneIn(2))
            c = lower(c);
    return s;
}

// Close to the key and still wrong, as slips and look-alike letters are.
QString Monkey::nearMiss(const QString &key)
{
    QString s = rightAnswer(key);
    switch (chance(9)) {
    case 0:
        return s + " ";
    case 1:
        return " " + s;
    case 2:
        // The capital's Latin twin, whatever the letter's case.
        for (QChar &c : s)
            if (const QChar twin = latinLookAlike(upper(c)); !twin.isNull()) {
                c = twin;
                return s;
            }
        return s + "x";
    case 3:
        return s.left(s.size() - 1);
    case 4:
        return s + s.right(1);
    case 5:
        s.replace(u'Е', u'Ё').replace(u'е', u'ё');
        return s.contains(u'Ё') || s.contains(u'ё') ? s : s + QStringLiteral("ё");
    case 6:
        s.replace(u'Й', QStringLiteral("И\u0306")).replace(u'й', QStringLiteral("и\u0306"));
        return s + QStringLiteral("\u0301");
    case 7:
        return s.left(2) + QStringLiteral("\u200B") + s.mid(2);
    default:
        return randomText();
    }
}

// ---- checks ----

PageModel Monkey::fresh(forms::Page &p) const
{
    PageModel m;
    const quiz::ChainLink *l = quiz::chainLink(p.name());
    if (!l)
        return m;
    for (const quiz::Item &item : l->items) {
        if (const auto *t = std::get_if<quiz::TypedItem>(&item))
            m.texts[t->box] = QString();
        else if (const auto *li = std::get_if<quiz::ListItem>(&item))
            m.lists[li->list] = -1;
        else if (const auto *o = std::get_if<quiz::OptionItem>(&item))
            m.checked[frameOf(m_quiz.runtime(), p.name(), o->option)] = QString();
        else if (const auto *pi = std::get_if<quiz::PictureItem>(&item))
            m.shown[pi->target] = QString();
    }
    return m;
}

// What the widgets show now, in the terms of our account.
PageModel Monkey::read(forms::Page &p) const
{
    PageModel m = fresh(p);
    for (auto &[box, text] : m.texts)
        text = p.textBox(box).text();
    for (auto &[list, index] : m.lists)
        index = p.comboBox(list).currentIndex();
    for (auto &[frame, option] : m.checked) {
        QStringList on;
        for (const QString &o : optionsIn(m_quiz.runtime(), p.name(), frame))
            if (p.option(o).isChecked())
                on << o;
        if (on.size() > 1)
            fail(QStringLiteral("%1 has %2 selected at once").arg(frame, on.join(", ")));
        option = on.value(0);
    }
    for (auto &[target, source] : m.shown) {
        const qint32 h = p.pictureBox(target).picture().handle();
        source = h == 0 ? QString() : QStringLiteral("?");
        for (const QString &s : sources)
            if (h != 0 && p.pictureBox(s).picture().handle() == h)
                source = s;
    }
    return m;
}

void Monkey::check(forms::Page &p)
{
    const PageModel now = read(p);
    // What our account predicts must be so; the rest it learns from the widgets.
    if (now.shown != m_model.shown)
        fail(QStringLiteral("the targets show %1, our account says %2")
                 .arg(summary(PageModel{{}, {}, {}, now.shown}),
                      summary(PageModel{{}, {}, {}, m_model.shown})));
    if (m_expectChoice) {
        const auto [list, index] = *m_expectChoice;
        m_expectChoice.reset();
        if (now.lists.count(list) && now.lists.at(list) != index)
            fail(QStringLiteral("%1 was chosen at %2 and holds %3").arg(list).arg(index).arg(now.lists.at(list)));
    }
    int changed = 0;
    for (const auto &[box, text] : now.texts)
        changed += m_model.texts.at(box) != text;
    if (changed > 1)
        fail(QStringLiteral("one action changed %1 text boxes").arg(changed));
    for (const auto &[list, index] : now.lists) {
        const forms::ComboBox &c = p.comboBox(list);
        QStringList entries;
        for (int i = 0; i < c.count(); ++i)
            entries << c.itemText(i);
        if (entries != quiz::seriesWords())
            fail(QStringLiteral("%1 offers %2").arg(list, entries.join(", ")));
        if (index >= 0 && c.currentText() != c.itemText(index))
            fail(QStringLiteral("%1 shows \"%2\" with entry %3 chosen")
                     .arg(list, visible(c.currentText()))
                     .arg(index));
    }
    m_model = now;

    // The running score stays what the earlier pages earned.
    if (const quiz::ChainLink *l = quiz::chainLink(p.name()); l && l->position > 1) {
        static const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9]*)$"));
        const QString shown = p.label(quiz::scoreLabel).caption();
        if (!decimal.match(shown).hasMatch() || shown.toInt() > l->pointsBefore)
            fail(QStringLiteral("%1 shows the score \"%2\"").arg(p.name(), shown));
        if (shown != QString::number(m_total))
            fail(QStringLiteral("%1 shows the score %2, earned by our account %3")
                     .arg(p.name(), shown)
                     .arg(m_total));
    }
    if (p.name() == quiz::resultsPage) {
        const QString total = p.label(quiz::totalLabel).caption();
        if (total != QString::number(m_total))
            fail(QStringLiteral("the results page shows %1, earned by our account %2")
                     .arg(total)
                     .arg(m_total));
        if (p.label(QStringLiteral("Label4")).caption() != QStringLiteral("47"))
            fail(QStringLiteral("the results page names the maximum %1")
                     .arg(p.label(QStringLiteral("Label4")).caption()));
        const QString grade = p.label(QStringLiteral("Label6")).caption();
        if (grade != QString::number(expectedGrade(m_total)))
            fail(QStringLiteral("grade %1 for %2 points").arg(grade).arg(m_total));
        const bool sad = p.pictureBox(QStringLiteral("Image3")).isVisibleTo(&p);
        const bool smiling = p.pictureBox(QStringLiteral("Image2")).isVisibleTo(&p);
        if (sad == smiling || sad != (m_total < 24))
            fail(QStringLiteral("faces for %1 points: sad %2, smiling %3").arg(m_total).arg(sad).arg(smiling));
    }
}

void Monkey::gameOver(const QString &how)
{
    note(how);
    ++m_game;
}

// A page appears: it opens fresh, with the score so far, in a window that shows it whole.
void Monkey::enter(const QString &name)
{
    m_current = name;
    m_page = &m_quiz.page(name);
    m_dragging.reset();
    m_expectChoice.reset();
    forms::Page &p = page();
    QuizDriver::settle();
    const QSize whole = forms::Scale().size(p.reach().width(), p.reach().height());
    if (!p.scale().isFull() || p.width() < whole.width() || p.height() < whole.height())
        fail(QStringLiteral("%1 is %2 x %3").arg(name).arg(p.width()).arg(p.height()));
    m_model = fresh(p);
    if (const PageModel now = read(p); !(now == m_model))
        fail(QStringLiteral("%1 opens with %2").arg(name, summary(now)));
    check(p);
    if (name == quiz::resultsPage) {
        ++m_results;
        ++m_grades[expectedGrade(m_total)];
        m_best = std::max(m_best, m_total);
        m_budget = chance(4);
        return;
    }
    if (name == quiz::firstPage) {
        // Each game a player of its own: how much they know, how much they fumble.
        m_skill = m_rng.generateDouble();
        if (oneIn(4))
            m_skill = 1.0;
        m_calm = chance(4);
    }
    const int items = int(quiz::chainLink(name)->items.size());
    m_budget = m_calm >= 2 ? 2 * items + chance(8) : chance(10);
}

void Monkey::observe()
{
    QuizDriver::settle();
    if (!m_quiz.errors().isEmpty())
        fail(QStringLiteral("run-time error: ") + m_quiz.errors().join(" | "));
    if (const QStringList warnings = QuizDriver::takeWarnings(); !warnings.isEmpty())
        fail(QStringLiteral("warning: ") + warnings.join(" | "));
    const QStringList loaded = m_quiz.loadedPages();
    const bool mayEnd = m_kind == Kind::Close || m_current == quiz::resultsPage;
    if (m_quiz.ended()) {
        if (!loaded.isEmpty() || m_quiz.runtime().loadedCount() != 0)
            fail(QStringLiteral("ended with %1 loaded").arg(loaded.join(", ")));
        if (!mayEnd)
            fail(QStringLiteral("the program ended"));
        if (m_finished.count() != ++m_ends)
            fail(QStringLiteral("%1 ends signalled for %2").arg(m_finished.count()).arg(m_ends));
        if (m_kind == Kind::Close)
            ++m_closed;
        else
            ++m_exits;
        gameOver(QStringLiteral("the program ended"));
        m_current.clear();
        m_page = nullptr;
        m_total = 0;
        m_quiz.start();
        QuizDriver::settle();
        if (m_quiz.loadedPages() != QStringList{quiz::firstPage})
            fail(QStringLiteral("a new start shows %1").arg(m_quiz.loadedPages().join(", ")));
        enter(quiz::firstPage);
        return;
    }
    if (loaded.size() != 1)
        fail(QStringLiteral("pages loaded: %1").arg(loaded.join(", ")));
    const QString now = loaded.front();
    if (!m_quiz.page(now).isVisible())
        fail(QStringLiteral("%1 is loaded and hidden").arg(now));
    if (now == m_current) {
        check(page());
        return;
    }
    // Typing, choosing, picking and dropping press no button.
    if (m_kind == Kind::Answer || m_kind == Kind::Type || m_kind == Kind::Compose ||
        m_kind == Kind::Choose || m_kind == Kind::Pick || m_kind == Kind::Drop)
        fail(QStringLiteral("an answer went from %1 to %2").arg(m_current, now));
    if (const quiz::ChainLink *l = link(); l && now == l->next) {
        m_total += points(m_quiz.runtime(), *l, m_model);
        enter(now);
    } else if (m_current == quiz::resultsPage && now == quiz::firstPage) {
        gameOver(QStringLiteral("a new test"));
        m_total = 0;
        enter(now);
    } else {
        fail(QStringLiteral("%1 followed %2").arg(now, m_current));
    }
}

quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 given = qEnvironmentVariable("TARVELON_MONKEY_SEED").toUInt(&ok);
    // A variable that is missing or not a number gives a seed from the system; any valid number is
    // used, 0 included.
    return ok ? given : QRandomGenerator::system()->generate();
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Any warning beyond those the driver expects is a finding.
        QuizDriver::quietUnacceptedMouseWarnings();
    }

    // One key event per character: a character beyond the first plane is a surrogate pair,
    // and half of one is no character (a box takes nothing for it).
    void driverTypesWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Cyrillic") << QStringLiteral("бит");
        QTest::newRow("emoji") << QStringLiteral("😀");
        QTest::newRow("emoji among letters") << QStringLiteral("би😀т");
        QTest::newRow("emoji and skin tone") << QStringLiteral("👍🏽");
        QTest::newRow("flag") << QStringLiteral("🇷🇺");
        QTest::newRow("ideographs beyond the first plane") << QStringLiteral("𠀋𪚲");
    }

    void driverTypesWholeCharacters()
    {
        QFETCH(QString, text);
        QuizDriver quiz;
        // Each row starts a quiz of its own, so the box is compared with the typed text alone and
        // nothing is left over from the row before.
        quiz.start();
        forms::Page &page = quiz.page(quiz::firstPage);
        QuizDriver::type(page, QStringLiteral("Text1"), text);
        QCOMPARE(page.textBox(QStringLiteral("Text1")).text(), text);
    }

    void randomPlay()
    {
        const quint32 seed = seedFromEnvironment();
        bool ok = false;
        int games = qEnvironmentVariableIntValue("TARVELON_MONKEY_GAMES", &ok);
        if (!ok)
            games = 150;
        // Printed before the play begins, so that the seed is known even when the run dies without
        // reaching the report.
        qInfo("seed %u (TARVELON_MONKEY_SEED=%u replays this run), %d games", seed, seed, games);
        // Declared outside the try block so that where() can still describe the game after the
        // exception has been caught.
        Monkey monkey(seed);
        try {
            monkey.play(games);
        } catch (const Failure &f) {
            QFAIL(qPrintable(QStringLiteral("%1\nseed %2, %3").arg(f.what).arg(seed).arg(monkey.where())));
        }
        qInfo("%s", qPrintable(monkey.report()));
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
