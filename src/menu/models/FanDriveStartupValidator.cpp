/*
 * Gives the fan-drive validators a shared QObject base with one invalidate slot to connect to.
 */
#include "menu/models/FanDriveStartupValidator.h"

namespace Menu::Models {

FanDriveStartupValidator::FanDriveStartupValidator(QObject *parent)
    : QObject(parent)
{
}

FanDriveStartupValidator::~FanDriveStartupValidator() = default;

void FanDriveStartupValidator::invalidate() {}

} // namespace Menu::Models
