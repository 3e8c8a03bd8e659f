#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <cmath>

namespace forms {

namespace {

const char *const wineFonts = "/usr/share/wine/fonts/";

struct Kin
{
    const char *face;
    std::initializer_list<const char *> standIns; // the closest first
};

// Free faces of the same metrics or design, for systems without the Windows ones. Windows
// itself has MS Sans Serif only as bitmaps of a few sizes, and Microsoft Sans Serif as its
// outlines.
const Kin kin[] = {
    {"MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans"}},
    {"Times New Roman", {"Liberation Serif"}},
    {"Bookman Old Style", {"URW Bookman"}},
    {"Tahoma", {}},
};

// Wine's files that fontconfig does not know: its Tahoma, and its MS Sans Serif, which holds
// bitmaps of three sizes and no bold.
struct WineFile
{
    const char *family;
    const char *file;
    bool scalable;
};
const WineFile wineFiles[] = {
    {"Tahoma", "tahoma.ttf", true},
    {"Tahoma", "tahomabd.ttf", true},
    {"MS Sans Serif", "ms_sans_serif.ttf", false},
};

QString wineFile(const char *file)
{
    return QString::fromLatin1(wineFonts) + QLatin1String(file);
}

// Some style of the family drawn from outlines; URW Bookman, for one, has no regular weight.
bool anyScalableStyle(const QString &family, const QStringList &styles)
{
    for (const QString &style : styles)
        if (QFontDatabase::isSmoothlyScalable(family, style))
            return true;
    return false;
}

// Asked once per run, about the few families above only: the whole font list costs more.
const QList<InstalledFace> &installedFaces()
{
    static const QList<InstalledFace> faces = [] {
        QList<InstalledFace> found;
        for (const Kin &k : kin) {
            QStringList families{QLatin1String(k.face)};
            for (const char *standIn : k.standIns)
                families << QLatin1String(standIn);
            for (const QString &family : families) {
                const QStringList styles = QFontDatabase::styles(family);
                if (!styles.isEmpty())
                    found.append({family, anyScalableStyle(family, styles), false});
            }
        }
        for (const WineFile &w : wineFiles)
            if (QFile::exists(wineFile(w.file)))
                found.append({QLatin1String(w.family), w.scalable, true});
        return found;
    }();
    return faces;
}

const FaceChoice &choiceFor(const QString &face)
{
    static QHash<QString, FaceChoice> chosen;
    auto it = chosen.constFind(face);
    if (it == chosen.cend())
        it = chosen.insert(face, chooseFace(face, installedFaces()));
    return *it;
}

} // namespace

FaceChoice chooseFace(const QString &face, const QList<InstalledFace> &installed)
{
    QStringList names{face};
    for (const Kin &k : kin)
        if (face == QLatin1String(k.face))
            for (const char *standIn : k.standIns)
                names << QLatin1String(standIn);
    for (const QString &name : names) {
        // The system's own face before Wine's of the same name.
        for (bool wine : {false, true})
            for (const InstalledFace &f : installed)
                if (f.family == name && f.scalable && f.wine == wine)
                    return {name, wine};
    }
    return {face, false};
}

void installFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Wine's Tahoma Bold has the regular strokes but the bold spacing; drawn twice it keeps
    // the breve of "й", which Qt's synthetic bold of the regular face loses ("оставшеися").
    if (choiceFor(QStringLiteral("Tahoma")).wine)
        for (const WineFile &w : wineFiles)
            if (w.family == QLatin1String("Tahoma") && QFile::exists(wineFile(w.file)))
                QFontDatabase::addApplicationFont(wineFile(w.file));
}

QString familyFor(const QString &face)
{
    return choiceFor(face).family;
}

bool drawnTwice(const FontSpec &wanted)
{
    return wanted.weight >= QFont::DemiBold && choiceFor(wanted.face).wine;
}

QFont font(const FontSpec &wanted)
{
    QFont f;
    // One family and a hint, not a list: given a second family, Qt 6.4 sorts the whole
    // fontconfig fallback chain for every font it loads (about a millisecond each), though the
    // stand-ins hold every letter the pages show. A missing face still gets DejaVu by the hint.
    f.setFamily(familyFor(wanted.face));
    const bool serif = wanted.face.contains(QLatin1String("Times")) ||
                       wanted.face.contains(QLatin1String("Bookman"));
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Pixel sizes at 96 dpi keep the text in step with the twip geometry on any screen.
    f.setPixelSize(int(std::lround(wanted.points * 96.0 / 72.0)));
    // Qt's weights are the pages' own numbers (300 light to 700 bold).
    f.setWeight(QFont::Weight(wanted.weight));
    f.setItalic(wanted.italic);
    return f;
}

} // namespace forms
