#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace Data::Tree {
class Int64ProcessData;
class StringProcessData;
} // namespace Data::Tree

namespace Data::System {

// A string data point with a second data point that carries its length in UTF-8 bytes, for
// clients that must know how much to read. Either point may be missing; it is then skipped.
class SizedString
{
public:
    // Publishes the content the string point holds now, so the length matches from the start.
    SizedString(std::shared_ptr<Tree::StringProcessData> content, std::shared_ptr<Tree::Int64ProcessData> length);
    virtual ~SizedString();

    // The string first, then its length (0 without a string). The length point gets no value
    // when its class does not count in bytes.
    void set(const std::optional<QString> &text);

private:
    std::shared_ptr<Tree::StringProcessData> m_content;
    std::shared_ptr<Tree::Int64ProcessData> m_length;
};

} // namespace Data::System
