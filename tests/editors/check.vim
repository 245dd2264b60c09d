" Writes the syntax group at each position that tests/editors/vim_test.sh
" names (line, column), and the options of the buffer, to the file in
" g:out; then ends vim.
let s:result = ['filetype=' . &filetype, 'colorcolumn=' . &colorcolumn,
      \ 'vartabstop=' . &vartabstop]
for [s:line, s:col] in g:positions
  call add(s:result, s:line . ':' . s:col . ' ' . synIDattr(synID(s:line, s:col, 1), 'name'))
endfor
call writefile(s:result, g:out)
qall!
