# Writes OUTPUT, a C++ source defining ShaderTexts() (ShaderSources.h) with
# the text of VERTEX and FRAGMENT, the device's GLSL files, as raw string
# literals: the one source of both devices' shaders, compiled in where no Qt
# resources are at hand. Run as `cmake -DVERTEX=... -DFRAGMENT=... -DOUTPUT=... -P`.
file(READ ${VERTEX} vertex)
file(READ ${FRAGMENT} fragment)
file(WRITE ${OUTPUT}.new
  "// Generated from the device's GLSL files by cmake/EmbedShaderTexts.cmake.\n"
  "#include \"ShaderSources.h\"\n\n"
  "namespace {\n"
  "constexpr char Vertex[] = R\"glsl(${vertex})glsl\";\n"
  "constexpr char Fragment[] = R\"glsl(${fragment})glsl\";\n"
  "}  // namespace\n\n"
  "tShaderTexts ShaderTexts() { return {Vertex, Fragment}; }\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
