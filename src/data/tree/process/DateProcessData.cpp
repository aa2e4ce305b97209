#include "data/tree/process/DateProcessData.h"

namespace Data::Tree {

DateProcessData::DateProcessData(QObject *parent)
    : QObject(parent)
{
}

DateProcessData::~DateProcessData() = default;

void DateProcessData::invalidate()
{
    setContent(ContentType());
}

} // namespace Data::Tree
