#include "shell/ShellTest.h"
