/*
 * Maps an event level's id to a word and translates that word whenever localeString() is called,
 * so a change of language shows at the next read.
 */
#include "data/evt/EventLevel.h"

#include <QCoreApplication>

namespace Data::Evt {

namespace {

// QT_TRANSLATE_NOOP3 leaves a braced pair of text and comment, which fills these members in this
// order.
struct LevelWord
{
    const char *source;
    const char *comment;
};

const LevelWord alertWord = QT_TRANSLATE_NOOP3("Data::Evt::EventLevel", "Alert", "EventLevel");
const LevelWord warningWord = QT_TRANSLATE_NOOP3("Data::Evt::EventLevel", "Warning", "EventLevel");
const LevelWord infoWord = QT_TRANSLATE_NOOP3("Data::Evt::EventLevel", "Info", "EventLevel");
const LevelWord debugWord = QT_TRANSLATE_NOOP3("Data::Evt::EventLevel", "Debug", "EventLevel");
const LevelWord invalidWord = QT_TRANSLATE_NOOP3("Data::Evt::EventLevel", "Invalid", "EventLevel");

} // namespace

EventLevel::EventLevel(Id entryId, int priority, QString name)
    : m_entryId(entryId)
    , m_priority(priority)
    , m_name(std::move(name))
{
}

QString EventLevel::localeString() const
{
    // The switch has no default: an id outside the enumerators keeps this word.
    LevelWord word = invalidWord;
    switch (m_entryId) {
    case Alert:
        word = alertWord;
        break;
    case Warning:
        word = warningWord;
        break;
    case Info:
        word = infoWord;
        break;
    case Debug:
        word = debugWord;
        break;
    }
    // The class name is the translation context and must equal the literal context in the marks
    // above, or the lookup finds no translation.
    return QCoreApplication::translate(staticMetaObject.className(), word.source, word.comment);
}

} // namespace Data::Evt
