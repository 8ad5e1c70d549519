#pragma once

#include <QString>

#include <memory>

class PrivateMount;

// Makes a folder refuse new entries for as long as the object lives: permissions for ordinary
// users; as root (which ignores permissions) the immutable attribute, or where the file system
// refuses that, a private read-only mount of the folder.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    // Whether creating a file in the folder really fails now.
    bool isEffective() const;

private:
    QString m_folder;
    bool m_immutable = false;
    std::unique_ptr<PrivateMount> m_readOnly;
};
