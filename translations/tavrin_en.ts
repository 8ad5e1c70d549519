<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ExportCommand</name>
    <message numerus="yes">
        <location filename="../export/export_command.cpp" line="+50"/>
        <source>Exporting: %1 of %Ln done</source>
        <translation>
            <numerusform>Exporting: %1 of %Ln done</numerusform>
            <numerusform>Exporting: %1 of %Ln done</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrin::ExportBatchJob</name>
    <message numerus="yes">
        <location filename="../export/export_batch_job.cpp" line="+191"/>
        <source>the engine did not finish it within %Ln second(s) and was stopped</source>
        <translation>
            <numerusform>the engine did not finish it within %Ln second and was stopped</numerusform>
            <numerusform>the engine did not finish it within %Ln seconds and was stopped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrin::ExportWindow</name>
    <message numerus="yes">
        <location filename="../export/export_window.cpp" line="+241"/>
        <source>%1 of %Ln document(s) exported.</source>
        <extracomment>%1 documents of all %n were exported</extracomment>
        <translation>
            <numerusform>%1 of %Ln document exported.</numerusform>
            <numerusform>%1 of %Ln documents exported.</numerusform>
        </translation>
    </message>
</context>
</TS>
