#pragma once

#include "data/tree/EnumType.h"
#include "data/tree/NodeInterface.h"
#include "data/tree/ParamClass.h"

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

// Reads the enum types with their values and the parameter classes of the node-parameter
// database. A row that cannot be read is skipped with a warning; a failed statement contributes
// nothing. A class with rows in several typed tables keeps the data type read first
// (bool, enum, float64, int64, date, time, node, string).
class ParamClassDao
{
public:
    // The connection is not owned and must outlive the loader.
    explicit ParamClassDao(Data::SqliteConnection *connection);
    virtual ~ParamClassDao();

    EnumTypes enumTypes() const;
    // The enum and node parameter classes point into the given maps, which must outlive them.
    ParamClasses paramClasses(const EnumTypes &enumTypes, const NodeInterfaces &nodeInterfaces) const;

private:
    EnumTypes readEnumTypes() const;
    EnumValues enumValues(EnumType::Id enumTypeId) const;

    ParamClasses boolParamClasses() const;
    ParamClasses enumParamClasses(const EnumTypes &enumTypes) const;
    ParamClasses float64ParamClasses() const;
    ParamClasses int64ParamClasses() const;
    ParamClasses dateParamClasses() const;
    ParamClasses timeParamClasses() const;
    ParamClasses nodeParamClasses(const NodeInterfaces &nodeInterfaces) const;
    ParamClasses stringParamClasses() const;

    Data::SqliteConnection *m_connection;
};

} // namespace Data::Tree
