# inktide_text_constants(TARGET TABLE HEADER [TABLE HEADER]...): each text table of content/text/ becomes a header
# of constants (tools/textgen) under the build tree, included as HEADER. The words stay written once, in the table.
function(inktide_text_constants target)
  set(_root ${CMAKE_BINARY_DIR}/generated)
  set(_pairs ${ARGN})
  set(_headers)
  while(_pairs)
    list(POP_FRONT _pairs _table _header)
    add_custom_command(OUTPUT ${_root}/${_header}
      COMMAND textgen --out ${_root}/${_header} ${PROJECT_SOURCE_DIR}/${_table}
      DEPENDS textgen ${PROJECT_SOURCE_DIR}/${_table}
      COMMENT "Text constants ${_header}" VERBATIM)
    list(APPEND _headers ${_root}/${_header})
  endwhile()
  target_sources(${target} PRIVATE ${_headers})
  target_include_directories(${target} PUBLIC ${_root})
endfunction()
