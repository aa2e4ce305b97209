#include "data/tree/process/BoolProcessData.h"

namespace Data::Tree {

BoolProcessData::BoolProcessData(QObject *parent)
    : QObject(parent)
{
}

BoolProcessData::~BoolProcessData() = default;

void BoolProcessData::invalidate()
{
    setContent(ContentType());
}

} // namespace Data::Tree
