// Reads a program's version resource and icon groups back the way Windows Explorer does.
//   version_reader.exe <program>      (hexadecimal UTF-8)
// Prints, one per line: fixedFileVersion=, fixedProductVersion=, translation=<the first language
// and code page, as Explorer takes them>, string.<Name>= (hexadecimal UTF-8) for the standard names
// present in that first language's table; translations=<every language and code page, in order,
// separated by spaces> with string.<language and code page>.<Name>= for each of them; and for
// every icon group a line iconGroup=<images>
// followed by one line per image: icon=<width>x<height> bits=<bits> format=png|bmp found=0|1
// fnv=<FNV-1a 64-bit hash of the image's bytes, in hexadecimal>.
#include "tool_text.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace tavrin::wine;

namespace {

#pragma pack(push, 2)
// Packing to 2 bytes makes these structs match group icon data in a resource: a 6-byte header,
// then 14-byte entries that are copied out byte for byte.
struct GroupIconHeader
{
    WORD reserved;
    WORD type;
    WORD count;
};
struct GroupIconEntry
{
    // A width or height of 0 stands for 256, which printIconImage reports when it cannot read the
    // image.
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    // The resource ID of the RT_ICON image that this entry describes.
    WORD id;
};
#pragma pack(pop)

// Each DWORD holds two 16-bit parts, high part first, so high 0x00070006 and low 0x00050004 print
// as 7.6.5.4.
std::string versionText(DWORD high, DWORD low)
{
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." + std::to_string(HIWORD(low)) + "."
        + std::to_string(LOWORD(low));
}

void printVersionInfo(const std::wstring &program)
{
    DWORD ignored = 0;
    // This returns 0 when the file has no version resource or cannot be read, and GetLastError
    // then gives the reason.
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    if (size == 0) {
        std::printf("versionInfo=0 error=%lu\n", GetLastError());
        return;
    }
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(program.c_str(), 0, size, data.data())) {
        std::printf("versionInfo=0 error=%lu\n", GetLastError());
        return;
    }
    std::printf("versionInfo=1\n");

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    // The root path "\" yields the VS_FIXEDFILEINFO block.
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&fixed), &length) && fixed) {
        std::printf("fixedFileVersion=%s\n", versionText(fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str());
        std::printf("fixedProductVersion=%s\n",
                    versionText(fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str());
    }

    struct Translation
    {
        WORD language;
        WORD codePage;
    };
    Translation *translations = nullptr;
    // Translation is an array of language and code page pairs. Fewer bytes than one pair means
    // nothing can be looked up, so no strings are printed.
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translations), &length)
        || length < sizeof(Translation)) {
        std::printf("translation=0\n");
        return;
    }
    // Each pair takes four bytes, so 8 bytes of value give two translations.
    const UINT translationCount = length / sizeof(Translation);
    std::printf("translation=%04x%04x\n", translations[0].language, translations[0].codePage);

    static const wchar_t *const names[] = {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                                           L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"};
    // The strings of one language's table, each printed as string.<prefix><Name>=.
    const auto printStrings = [&data](const Translation &translation, const std::string &prefix) {
        wchar_t block[64];
        // Language 0x0409 with code page 0x04b0 gives the block \StringFileInfo\040904b0\, and
        // each name is appended to it.
        wsprintfW(block, L"\\StringFileInfo\\%04x%04x\\", translation.language, translation.codePage);
        for (const wchar_t *name : names) {
            wchar_t *value = nullptr;
            UINT valueLength = 0;
            // A name missing from the table prints no line. valueLength counts characters, so
            // wcsnlen keeps the copy within it and leaves out the terminator.
            if (VerQueryValueW(data.data(), (std::wstring(block) + name).c_str(), reinterpret_cast<void **>(&value),
                               &valueLength)
                && value)
                std::printf("string.%s%s=%s\n", prefix.c_str(), toUtf8(name).c_str(),
                            hexOf(std::wstring(value, wcsnlen(value, valueLength))).c_str());
        }
    };
    // The first translation's strings print here under bare string.<Name>= keys, and again below
    // with their prefix.
    printStrings(translations[0], std::string());

    std::string all;
    for (UINT i = 0; i < translationCount; ++i) {
        char pair[16];
        std::snprintf(pair, sizeof pair, "%04x%04x", translations[i].language, translations[i].codePage);
        // A space goes before every pair except the first.
        all += (i ? " " : "") + std::string(pair);
    }
    std::printf("translations=%s\n", all.c_str());
    for (UINT i = 0; i < translationCount; ++i) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%04x%04x.", translations[i].language, translations[i].codePage);
        printStrings(translations[i], prefix);
    }
}

unsigned long long fnv1a(const BYTE *bytes, DWORD size)
{
    // These are the FNV-1a 64-bit offset basis and prime. Each byte is XORed in, then the hash is
    // multiplied, wrapping modulo 2^64.
    unsigned long long hash = 0xcbf29ce484222325ULL;
    for (DWORD i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// The real pixel size of one icon image: PNG images carry it in their header, the others are
// DIBs whose height counts the colour and mask halves together.
void printIconImage(HMODULE module, const GroupIconEntry &entry)
{
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3) /* RT_ICON */);
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const BYTE *bytes = loaded ? static_cast<const BYTE *>(LockResource(loaded)) : nullptr;
    const DWORD size = resource ? SizeofResource(module, resource) : 0;
    // 24 bytes cover the PNG signature plus the width and height read below. A size that disagrees
    // with the group entry also counts as not found, and the dimensions then come from the entry.
    if (!bytes || size < 24 || size != entry.bytesInResource) {
        std::printf("icon=%dx%d bits=%u format=none found=0\n", entry.width ? entry.width : 256,
                    entry.height ? entry.height : 256, entry.bitCount);
        return;
    }
    static const BYTE pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // In a PNG the IHDR chunk follows the 8-byte signature, its 4-byte length and its 4-byte type.
    // Width and height are therefore the big-endian words at offsets 16 and 20.
    if (std::memcmp(bytes, pngSignature, 8) == 0) {
        const auto bigEndian = [bytes](int at) {
            return unsigned(bytes[at]) << 24 | unsigned(bytes[at + 1]) << 16 | unsigned(bytes[at + 2]) << 8
                | unsigned(bytes[at + 3]);
        };
        // A PNG takes its bit depth from the group entry, while the BMP case reads it from the
        // image header.
        std::printf("icon=%ux%u bits=%u format=png found=1 fnv=%016llx\n", bigEndian(16), bigEndian(20),
                    entry.bitCount, fnv1a(bytes, size));
        return;
    }
    BITMAPINFOHEADER header;
    // memcpy reads the header without relying on how the resource bytes are aligned.
    std::memcpy(&header, bytes, sizeof header);
    // A 32x32 DIB stores biHeight 64, and halving it gives 32.
    std::printf("icon=%ldx%ld bits=%u format=bmp found=1 fnv=%016llx\n", header.biWidth, header.biHeight / 2,
                header.biBitCount, fnv1a(bytes, size));
}

// This runs once per RT_GROUP_ICON name. It returns TRUE even when a group cannot be loaded, so
// the enumeration goes on.
BOOL CALLBACK printIconGroup(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR)
{
    const HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const BYTE *bytes = loaded ? static_cast<const BYTE *>(LockResource(loaded)) : nullptr;
    if (!bytes)
        return TRUE;
    GroupIconHeader header;
    std::memcpy(&header, bytes, sizeof header);
    std::printf("iconGroup=%u\n", header.count);
    for (WORD i = 0; i < header.count; ++i) {
        GroupIconEntry entry;
        // Entry i starts at byte 6 + 14*i.
        std::memcpy(&entry, bytes + sizeof header + i * sizeof entry, sizeof entry);
        printIconImage(module, entry);
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fputs("usage: version_reader <program> (hexadecimal UTF-8)\n", stderr);
        return 2;
    }
    const std::wstring program = textOfHex(argv[1]);
    printVersionInfo(program);

    // Loading as a data file and image resource maps the file for its resources without running
    // its code.
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) {
        // Any version lines already printed stay in the output, and no icon lines follow.
        std::printf("module=0 error=%lu\n", GetLastError());
        return 1;
    }
    EnumResourceNamesW(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, printIconGroup, 0);
    FreeLibrary(module);
    return 0;
}
