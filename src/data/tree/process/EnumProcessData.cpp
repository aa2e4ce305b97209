#include "data/tree/process/EnumProcessData.h"

namespace Data::Tree {

EnumProcessData::EnumProcessData(QObject *parent)
    : QObject(parent)
{
}

EnumProcessData::~EnumProcessData() = default;

void EnumProcessData::invalidate()
{
    setContent(ContentType());
}

} // namespace Data::Tree
