<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Check</name>
    <message numerus="yes">
        <source>Style: %n finding(s)</source>
        <translation>
            <numerusform>Style: %n finding</numerusform>
            <numerusform>Style: %n findings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Compilation</name>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other message(s)</source>
        <translation>
            <numerusform>%n other message</numerusform>
            <numerusform>%n other messages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestRun</name>
    <message numerus="yes">
        <source>%n test classes in %1</source>
        <translation>
            <numerusform>%n test class in %1</numerusform>
            <numerusform>%n test classes in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests: %1 passed, %2 failed, %3 skipped.</source>
        <translation>
            <numerusform>%n test: %1 passed, %2 failed, %3 skipped.</numerusform>
            <numerusform>%n tests: %1 passed, %2 failed, %3 skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests: %1 passed, %2 failed, %3 skipped, %4 aborted.</source>
        <translation>
            <numerusform>%n test: %1 passed, %2 failed, %3 skipped, %4 aborted.</numerusform>
            <numerusform>%n tests: %1 passed, %2 failed, %3 skipped, %4 aborted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n tests passed.</source>
        <translation>
            <numerusform>%n test passed.</numerusform>
            <numerusform>All %n tests passed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed tests</source>
        <translation>
            <numerusform>%n failed test</numerusform>
            <numerusform>%n failed tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: set-up failed (%2); its %n tests did not run.</source>
        <translation>
            <numerusform>%1: set-up failed (%2); its %n test did not run.</numerusform>
            <numerusform>%1: set-up failed (%2); its %n tests did not run.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tamso ended %n processes the tests left running.</source>
        <translation>
            <numerusform>Tamso ended %n process the tests left running.</numerusform>
            <numerusform>Tamso ended %n processes the tests left running.</numerusform>
        </translation>
    </message>
</context>
</TS>
