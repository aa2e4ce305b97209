#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

namespace Util {

// The few path and file operations that the parameter-set pages need. Every URL must be a
// local-file URL; failures are reported by the result and one warning, never thrown.
class QmlPath : public QObject
{
    Q_OBJECT

public:
    explicit QmlPath(QObject *parent = nullptr);
    ~QmlPath() override;

    // The last path segment, fully decoded.
    Q_INVOKABLE QString fileName(const QUrl &url) const;
    // The target's path relative to the folder sourceUrl; empty unless both are local files.
    Q_INVOKABLE QString relativeFilePath(const QUrl &sourceUrl, const QUrl &targetUrl) const;
    // Copies the file into the folder (created when missing) under its own name; an existing
    // file of that name is not replaced.
    Q_INVOKABLE bool copyFileToDir(const QUrl &sourceFileUrl, const QUrl &targetDirUrl) const;
    Q_INVOKABLE bool removeFile(const QUrl &url) const;
    // The files below the folder, its sub-folders included, whose names match the pattern (such
    // as "*.duvorar"), sorted by their path; a stick holds the sets of each unit in a folder of
    // its own. A link, symbolic to a file or a folder, or hard, is passed over. Empty for a folder that is
    // missing or not local.
    Q_INVOKABLE QList<QUrl> fileUrls(const QUrl &folderUrl, const QString &namePattern) const;
};

// The one QmlPath of the process for the QML singleton "Path"; the engine never owns it.
QObject *qmlPathSingletonProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

} // namespace Util
