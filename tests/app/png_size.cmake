# cmake -DPNG=file -DWIDTH=w -DHEIGHT=h -P png_size.cmake: fails unless the PNG's header holds that size.
file(READ "${PNG}" header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${header}" 0 8 w)
string(SUBSTRING "${header}" 8 8 h)
math(EXPR width "0x${w}")
math(EXPR height "0x${h}")
if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
  message(FATAL_ERROR "${PNG} is ${width}x${height}, expected ${WIDTH}x${HEIGHT}")
endif()
