#pragma once

#include "Core/Fields.h"

/// A template's file without its "parameters", and with their values put in: the arguments where they give one, else
/// the declared default. "$name" stands for a whole value, "${name}" for its text inside a longer text.
Data FillInParameters(const Source& file, const Source* arguments);
