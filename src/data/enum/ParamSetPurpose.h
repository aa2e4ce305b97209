#pragma once

#include <QObject>

namespace Data::Enum {

// Why a parameter set was written; stored in its metadata and shown in the preview.
class ParamSetPurpose
{
    Q_GADGET

public:
    enum Id {
        User = 1,
        FactoryPreset = 2,
        Backup = 3,
    };
    Q_ENUM(Id)
};

} // namespace Data::Enum
