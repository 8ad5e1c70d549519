<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ExportCommand</name>
    <message numerus="yes">
        <location filename="../export/export_command.cpp" line="+49"/>
        <source>Exporting: %1 of %Ln done</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavrin::ExportBatchJob</name>
    <message numerus="yes">
        <location filename="../export/export_batch_job.cpp" line="+191"/>
        <source>the engine did not finish it within %Ln second(s) and was stopped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
