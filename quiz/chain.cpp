/*
 * Holds the quiz as data: one link per question page with its tests, its successor and its way of
 * closing. scoringStep looks up its own page here and follows the link, so page order and answer
 * keys change in this table alone. The tables are built on first use and then live unchanged until
 * the program ends.
 */
#include "chain.h"

namespace quiz {

namespace {

std::vector<ChainLink> buildChain()
{
    using C = Closing;
    using T = TypedItem;
    using L = ListItem;
    using O = OptionItem;
    using P = PictureItem;
    // The third value is the sum of the item counts above it: page 5 has four items, so page 6
    // starts at 20 + 4 = 24. The last row gives 42 + 5 = 47, which must stay equal to
    // maximumScore.
    return {
        {1, firstPage, 0, "Form2", C::UnloadFirst,
         {T{"Text1", "БИТ"}, T{"Text2", "ФАЙЛ"}, T{"Text3", "ПУНКТ"}, T{"Text4", "КНОПКА"},
          T{"Text5", "КЛАВИША"}}},
        {2, "Form2", 5, "Form3", C::UnloadLast,
         {L{"Combo1", 3}, L{"Combo2", 0}, L{"Combo3", 2}, L{"Combo4", 6}, L{"Combo5", 4}}},
        {3, "Form3", 10, "Form4", C::UnloadLast,
         {O{"Option1"}, O{"Option6"}, O{"Option8"}, O{"Option12"}, O{"Option15"}}},
        {4, "Form4", 15, "Form5", C::UnloadFirst,
         {T{"Text1", "СЕРВЕР"}, T{"Text5", "СЕКТОР"}, T{"Text4", "МЫШКА"}, T{"Text3", "ШИНА"},
          T{"Text2", "АДРЕС"}}},
        {5, "Form5", 20, "Form6", C::UnloadFirst,
         {T{"Text1", "АЛГОРИТМ"}, T{"Text2", "ВИРУС"}, T{"Text3", "МОДЕМ"}, T{"Text4", "ИНТЕРНЕТ"}}},
        {6, "Form6", 24, "Form7", C::UnloadLast,
         {O{"Option3"}, O{"Option6"}, O{"Option8"}, O{"Option12"}, O{"Option14"}}},
        {7, "Form7", 29, "Form8", C::UnloadFirst,
         {T{"Text1", "ЛОЖЬ"}, T{"Text5", "ВВОД"}, T{"Text2", "АВТОМАТИЧЕСКИЙ"},
          T{"Text4", "ВИРТУАЛЬНЫЙ"}, T{"Text3", "УДАЛЕНИЕ"}}},
        {8, "Form8", 34, "Form9", C::UnloadFirst,
         {T{"Text1", "ПАПКА"}, T{"Text5", "ПОКУПКА"}, T{"Text2", "ШЛЮПКА"}, T{"Text4", "ТРЯПКА"},
          T{"Text3", "СКРЕПКА"}}},
        {9, "Form9", 39, lastQuestionPage, C::UnloadFirst,
         {P{"Image2", "Image10"}, P{"Image12", "Image9"}, P{"Image11", "Image8"}}},
        {10, lastQuestionPage, 42, resultsPage, C::HandOff,
         {T{"Text1", "ДИГИТАЙЗЕР"}, T{"Text2", "ПЛОТТЕР"}, T{"Text3", "ПАМЯТЬ"},
          T{"Text4", "ПЕРФОЛЕНТА"}, T{"Text5", "МУЛЬТИТАЧ"}}},
    };
}

} // namespace

const std::vector<ChainLink> &chain()
{
    static const std::vector<ChainLink> links = buildChain();
    return links;
}

// The name must match exactly. The pointer goes into the static table, so it stays valid.
const ChainLink *chainLink(const QString &page)
{
    for (const ChainLink &link : chain())
        if (link.page == page)
            return &link;
    return nullptr;
}

const QStringList &seriesWords()
{
    // Page 2's keys are positions in this list, so reordering it changes the right answers:
    // Combo1's key 3 is "Паскаль".
    static const QStringList words = {"дискета", "Иврит",   "копировать", "Паскаль",
                                      "принтер", "рисовать", "сканер",     "телефон"};
    return words;
}

} // namespace quiz
