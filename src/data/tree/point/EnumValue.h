#pragma once

#include <QString>

namespace Data::Tree {

// One value of an enumerated type: an enum content stores and compares its subidx.
class EnumValue
{
public:
    EnumValue(int id, int subidx, QString name);
    virtual ~EnumValue();

    int id() const { return m_id; }
    int subidx() const { return m_subidx; }
    QString name() const { return m_name; }

private:
    int m_id;
    int m_subidx;
    QString m_name;
};

} // namespace Data::Tree
