#include "data/tree/process/StringProcessData.h"

namespace Data::Tree {

StringProcessData::StringProcessData(QObject *parent)
    : QObject(parent)
{
}

StringProcessData::~StringProcessData() = default;

void StringProcessData::invalidate()
{
    setContent(ContentType());
}

} // namespace Data::Tree
