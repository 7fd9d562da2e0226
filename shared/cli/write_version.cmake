# Writes the project version source OUT: VERSION and, when SOURCE_DIR is a git clone, its
# `git describe`. Run at every build so a new commit shows in --version; the file is replaced
# only when its text changes, so nothing recompiles otherwise.
set(description "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --tags --always --dirty
    OUTPUT_VARIABLE description OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(description "")
  endif()
endif()
file(WRITE ${OUT}.new
  "// Written by shared/cli/write_version.cmake.\n"
  "#include \"shared/cli/project_version.h\"\n"
  "const char dusk::kProjectVersion[] = \"${VERSION}\";\n"
  "const char dusk::kProjectGitDescription[] = \"${description}\";\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
