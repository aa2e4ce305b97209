/*
 * Loads the dictionary during construction and turns a load failure into one log line. The default
 * constructor only supplies the configured path and delegates.
 */
#include "net/canbus/canopen/ObjectDirectory.h"

#include "config/Config.h"
#include "net/canbus/co/DcfError.h"
#include "net/canbus/co/DcfReader.h"
#include "util/Logging.h"

#include <QFileInfo>

namespace Net::Canbus::Canopen {

const QString ObjectDirectory::fileName = QStringLiteral("co-nmt-master.dcf");

ObjectDirectory::ObjectDirectory()
    : ObjectDirectory(Config::canopenDcfFile())
{
}

ObjectDirectory::ObjectDirectory(const QString &path)
    : m_path(path)
{
    try {
        // readFile() throws before the assignment, so a failed load leaves no partly filled
        // dictionary.
        m_dictionary = Co::DcfReader::readFile(path);
        m_loaded = true;
    } catch (const Co::DcfError &error) {
        // DcfError derives from std::exception, so it must be caught first; its message already
        // names the path.
        qCWarning(logCategoryNetCanbus).noquote()
            << "The CANopen object directory could not be loaded:" << error.message();
    } catch (const std::exception &error) {
        qCWarning(logCategoryNetCanbus).noquote()
            << "The CANopen object directory could not be loaded:" << path << error.what();
    }
}

ObjectDirectory::~ObjectDirectory() = default;

} // namespace Net::Canbus::Canopen
