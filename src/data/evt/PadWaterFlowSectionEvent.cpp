/*
 * Words the event of one water section: the event class picks the text, the section index supplies
 * the number.
 */
#include "data/evt/PadWaterFlowSectionEvent.h"

namespace Data::Evt {

namespace {

// A new event class for sections needs a row here to get a wording of its own.
const Event::ClassText padWaterFlowSectionTexts[] = {
    { EventClass::PadWaterFlowSectionDeviationHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::PadWaterFlowSectionEvent", "Water section %1 watervolumeflow deviation high.",
            "PadWaterFlowSectionEvent") },
};
const Event::Text padWaterFlowSectionFallback = QT_TRANSLATE_NOOP3("Data::Evt::PadWaterFlowSectionEvent",
    "Water section %1 unknown warning!", "PadWaterFlowSectionEvent");

} // namespace

PadWaterFlowSectionEvent::PadWaterFlowSectionEvent(int entryId, EventClass *eventClass, const QDateTime &start,
    const QDateTime &stop, int sectionIndex)
    : Event(entryId, eventClass, start, stop)
    , m_sectionIndex(sectionIndex)
{
}

QString PadWaterFlowSectionEvent::message() const
{
    // Shown counting from one, so section index 2 reads "Water section 3".
    return translated(textOf(padWaterFlowSectionTexts, padWaterFlowSectionFallback)).arg(m_sectionIndex + 1);
}

} // namespace Data::Evt
