#pragma once

#include <QString>

// Makes a folder refuse new entries for as long as the object lives: permissions for ordinary
// users, and the immutable attribute when the tests run as root (root ignores permissions).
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
};
