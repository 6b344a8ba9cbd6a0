/*
 * Registers the handler as a content type; it adds no behaviour.
 */
#include "KorvaltCore.Plugins/Components/WebGL.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(WebGLHandler);

}
