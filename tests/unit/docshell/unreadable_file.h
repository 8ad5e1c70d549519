#pragma once

#include <QString>

// Makes a file refuse to be read for as long as the object lives: no permissions for ordinary
// users; when the tests run as root, which ignores permissions, this thread also sets aside its
// right to override them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) until the object goes.
class UnreadableFile
{
public:
    explicit UnreadableFile(const QString &path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile &) = delete;
    UnreadableFile &operator=(const UnreadableFile &) = delete;

    // Whether opening the file for reading really fails now.
    bool isEffective() const;

private:
    QString m_path;
    bool m_capabilitiesDropped = false;
};
