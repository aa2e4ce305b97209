/*
 * Defines the virtual destructor through which converters are deleted by base pointer.
 */
#include "env/sen/ResistanceTempConverter.h"

namespace Env::Sen {

ResistanceTempConverter::~ResistanceTempConverter() = default;

} // namespace Env::Sen
