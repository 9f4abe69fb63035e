// The control text list moved to the shell's core, where every subsystem shares it.
#pragma once

#include "shell/core/control_texts.h"
