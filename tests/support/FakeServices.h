#pragma once

#include "core/seams/Services.h"
#include "support/FakeEchoClient.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/ScriptedPrompts.h"

// The four seams' doubles and the Services over them, for a fixture that opens a window without
// the whole program. Inherited, so a test names them as its own: `prompts.expect(...)`.
struct FakeServices
{
    ScriptedPrompts prompts;
    RecordingProgramRunner runner;
    FakeEchoClient echo;
    FakeHttpGet http;
    Services services{prompts, runner, echo, http};
};
