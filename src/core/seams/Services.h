#pragma once

class EchoClient;
class HttpGet;
class Prompts;
class ProgramRunner;

// The seams a window may need, handed to every window together with the program state.
struct Services
{
    Prompts &prompts;
    ProgramRunner &programRunner;
    EchoClient &echoClient;
    HttpGet &httpGet;
};
