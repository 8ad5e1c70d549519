/*
 * Builds the Debian package once with cpack from the build folder's CPackConfig.cmake into a
 * temporary folder, then checks the dpkg-deb listing and control information captured in
 * initTestCase. run launches each tool, merges its output streams and returns the text, which also
 * serves as the failure message. Each contents row is a pattern matched against the whole listing,
 * and dependencies reads the Depends and Suggests fields from the info text. Every later test
 * relies on initTestCase having produced exactly one .deb.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Waits up to 240000 ms (four minutes) for the tool. exitCode becomes -1 on a timeout or crash,
// and otherwise holds the tool's own code. Output is returned either way, so a failed build still
// explains itself.
QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    // Merged channels put error messages into the returned text, in order with the normal output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(240000);
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

} // namespace

// The Debian package built from the build folder: its layout, links, icons and dependencies.
class TestDebianPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_out.isValid());
        int exitCode = -1;
        const QString output = run(QStringLiteral("cpack"), {QStringLiteral("--config"),
                                                             QStringLiteral(TAVRIN_BUILD_DIR "/CPackConfig.cmake"),
                                                             QStringLiteral("-B"), m_out.path()},
                                   &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(output));
        const QStringList debs = QDir(m_out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Exactly one package is expected, because more than one would make the choice of m_deb
        // ambiguous.
        QCOMPARE(debs.size(), 1);
        m_deb = m_out.filePath(debs.first());
        // No exit code is taken here. If dpkg-deb fails, its error text lands in m_contents and
        // the pattern checks fail on it.
        m_contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb});
        m_info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), m_deb});
    }

    void contents_data()
    {
        QTest::addColumn<QString>("entry");
        // In each pattern .* spans the listing's size and date columns. The trailing \n ends the
        // match at the path, so a longer name that merely begins with the same text does not
        // satisfy it.
        QTest::newRow("launcher") << "-rwxr-xr-x root/root .* ./usr/lib/tavrin-meridel/tavrin-meridel\n";
        QTest::newRow("write") << "-rwxr-xr-x root/root .* ./usr/lib/tavrin-meridel/tavrin-write\n";
        // Links are listed with their targets, so the usr/bin entries must point relatively into
        // ../lib/tavrin-meridel.
        QTest::newRow("link") << "lrwxrwxrwx root/root .* ./usr/bin/tavrin-meridel -> ../lib/tavrin-meridel/tavrin-meridel\n";
        QTest::newRow("edition link") << "lrwxrwxrwx root/root .* ./usr/bin/tavrin-present -> ../lib/tavrin-meridel/tavrin-present\n";
        QTest::newRow("export") << "-rwxr-xr-x root/root .* ./usr/lib/tavrin-meridel/TavrinExport\n";
        QTest::newRow("print center") << "-rwxr-xr-x root/root .* ./usr/lib/tavrin-meridel/TavrinPrintCenter\n";
        QTest::newRow("settings") << "-rwxr-xr-x root/root .* ./usr/lib/tavrin-meridel/TavrinSettings\n";
        QTest::newRow("export link") << "lrwxrwxrwx root/root .* ./usr/bin/tavrin-export -> ../lib/tavrin-meridel/TavrinExport\n";
        QTest::newRow("print link") << "lrwxrwxrwx root/root .* ./usr/bin/tavrin-print -> ../lib/tavrin-meridel/TavrinPrintCenter\n";
        QTest::newRow("settings link") << "lrwxrwxrwx root/root .* ./usr/bin/tavrin-settings -> ../lib/tavrin-meridel/TavrinSettings\n";
        QTest::newRow("seed") << "-rw-r--r-- root/root .* ./usr/lib/tavrin-meridel/branding/user-profile/user/registrymodifications.xcu\n";
        QTest::newRow("modules") << "drwxr-xr-x root/root .* ./usr/lib/tavrin-meridel/modules/\n";
        QTest::newRow("template") << "-rw-r--r-- root/root .* ./usr/lib/tavrin-meridel/templates/invoice.fott\n";
        QTest::newRow("desktop") << "-rw-r--r-- root/root .* ./usr/share/applications/systems.corvane.TavrinWrite.desktop\n";
        QTest::newRow("icon 16") << "-rw-r--r-- root/root .* ./usr/share/icons/hicolor/16x16/apps/systems.corvane.TavrinSheets.png\n";
        QTest::newRow("icon 256") << "-rw-r--r-- root/root .* ./usr/share/icons/hicolor/256x256/apps/systems.corvane.TavrinMeridel.png\n";
        QTest::newRow("metainfo") << "-rw-r--r-- root/root .* ./usr/share/metainfo/systems.corvane.TavrinMeridel.metainfo.xml\n";
        QTest::newRow("Spanish") << "-rw-r--r-- root/root .* ./usr/lib/tavrin-meridel/translations/tavrin_es.qm\n";
        QTest::newRow("Arabic") << "-rw-r--r-- root/root .* ./usr/lib/tavrin-meridel/translations/tavrin_ar.qm\n";
        QTest::newRow("Qt's German") << "-rw-r--r-- root/root .* ./usr/lib/tavrin-meridel/translations/qtbase_de.qm\n";
    }
    void contents()
    {
        QFETCH(QString, entry);
        QVERIFY2(QRegularExpression(entry).match(m_contents).hasMatch(), qPrintable(m_contents));
        // Test executables and artwork sources must stay out of the package, whichever row runs.
        QVERIFY(!m_contents.contains(QLatin1String("/tst_")));
        QVERIFY(!m_contents.contains(QLatin1String("tavrin-artwork")));
    }

    void dependencies()
    {
        // dpkg-deb --info prints control fields indented by one space, and the capture is the rest
        // of the Depends line. With no such field the capture is empty, and every check below then
        // fails, printing the empty line.
        const QRegularExpression depends(QStringLiteral("\\n Depends: ([^\\n]*)"));
        const QString line = depends.match(m_info).captured(1);
        // Substring checks, so a name followed by a version constraint still passes.
        for (const char *package : {"libreoffice-writer", "libreoffice-calc", "libreoffice-impress", "libqt6widgets6",
                                    "libqt6printsupport6", "libc6"})
            QVERIFY2(line.contains(QLatin1String(package)), qPrintable(line));
        // The engine's language packs for the suite's languages.
        const QString suggests = QRegularExpression(QStringLiteral("\\n Suggests: ([^\\n]*)")).match(m_info).captured(1);
        for (const char *package : {"libreoffice-l10n-es", "libreoffice-l10n-de", "libreoffice-l10n-fr", "libreoffice-l10n-ar"})
            QVERIFY2(suggests.contains(QLatin1String(package)), qPrintable(m_info));
        // The tests' pseudo-language stays in the build.
        QVERIFY(!m_contents.contains(QLatin1String("x-pseudo")));
    }

private:
    // Removed with its contents when the test object is destroyed, taking the built package with
    // it.
    QTemporaryDir m_out;
    QString m_deb;
    QString m_contents;
    QString m_info;
};

QTEST_GUILESS_MAIN(TestDebianPackage)
#include "tst_debian_package.moc"
