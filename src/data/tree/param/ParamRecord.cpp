/*
 * Fills a record with the three ids exactly as given; nothing is looked up or checked.
 */
#include "data/tree/param/ParamRecord.h"

namespace Data::Tree {

ParamRecord::ParamRecord(int paramObjectId, ParamClass::Id paramClassId, int nodeObjectId)
    : m_paramObjectId(paramObjectId)
    , m_paramClassId(paramClassId)
    , m_nodeObjectId(nodeObjectId)
{
}

ParamRecord::~ParamRecord() = default;

} // namespace Data::Tree
