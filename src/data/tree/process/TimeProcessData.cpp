#include "data/tree/process/TimeProcessData.h"

namespace Data::Tree {

TimeProcessData::TimeProcessData(QObject *parent)
    : QObject(parent)
{
}

TimeProcessData::~TimeProcessData() = default;

void TimeProcessData::invalidate()
{
    setContent(ContentType());
}

} // namespace Data::Tree
