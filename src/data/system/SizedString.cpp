/*
 * Keeps a string point and its byte-length point in step by writing both through set(), which the
 * constructor also calls once.
 */
#include "data/system/SizedString.h"

#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"

namespace Data::System {

SizedString::SizedString(std::shared_ptr<Tree::StringProcessData> content,
    std::shared_ptr<Tree::Int64ProcessData> length)
    : m_content(std::move(content))
    , m_length(std::move(length))
{
    set(m_content ? m_content->content() : std::nullopt);
}

SizedString::~SizedString() = default;

void SizedString::set(const std::optional<QString> &text)
{
    if (m_content)
        m_content->setContent(text);
    if (!m_length)
        return;
    if (m_length->unitTypeId() != Tree::UnitType::Byte) {
        m_length->setContent(std::nullopt);
        return;
    }
    // Bytes are counted, not characters: "Käse" has 4 characters but gives 5, as "ä" takes two
    // bytes in UTF-8.
    m_length->setContent(text ? text->toUtf8().size() : 0);
}

} // namespace Data::System
