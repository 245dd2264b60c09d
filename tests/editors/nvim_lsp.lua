-- neovim's built-in language client against `tolk lsp`: opens the source
-- $TOLK_SOURCE, waits for its diagnostics, mends the line $TOLK_MEND_LINE
-- (replacing $TOLK_MEND_FROM with $TOLK_MEND_TO) as a designer would type
-- it, waits for the diagnostics to change and writes each set, one
-- diagnostic a line ("line:column:end:severity:code:message", lines and
-- columns from 0), into $TOLK_OUT. Ends neovim, which shuts the server down.
local program = os.getenv('TOLK_PROGRAM')
local source = os.getenv('TOLK_SOURCE')
local out = io.open(os.getenv('TOLK_OUT'), 'w')

local function fail(text)
  out:write('FAILED: ' .. text .. '\n')
  out:close()
  vim.cmd('qa!')
end

local client = vim.lsp.start_client({
  name = 'tolk',
  cmd = {program, 'lsp'},
  root_dir = vim.fn.fnamemodify(source, ':p:h'),
})
if not client then fail('the client did not start') return end
vim.cmd('edit ' .. vim.fn.fnameescape(source))
vim.lsp.buf_attach_client(0, client)

local function write_diagnostics(title)
  out:write(title .. '\n')
  local list = vim.diagnostic.get(0)
  table.sort(list, function(a, b) return a.lnum < b.lnum end)
  for _, d in ipairs(list) do
    local code = d.code or (d.user_data and d.user_data.lsp and d.user_data.lsp.code) or ''
    out:write(string.format('%d:%d:%d:%d:%s:%s\n', d.lnum, d.col, d.end_col, d.severity,
                            tostring(code), d.message))
  end
end

if not vim.wait(20000, function() return #vim.diagnostic.get(0) > 0 end, 20) then
  fail('no diagnostics within 20 s')
  return
end
write_diagnostics('opened')

local line = tonumber(os.getenv('TOLK_MEND_LINE'))
local text = vim.api.nvim_buf_get_lines(0, line, line + 1, false)[1]
local from, to = os.getenv('TOLK_MEND_FROM'), os.getenv('TOLK_MEND_TO')
local first = text:find(from, 1, true)
if not first then fail('no ' .. from .. ' on line ' .. line) return end
vim.api.nvim_buf_set_text(0, line, first - 1, line, first - 1 + #from, {to})
local before = #vim.diagnostic.get(0)
if not vim.wait(20000, function() return #vim.diagnostic.get(0) ~= before end, 20) then
  fail('the diagnostics did not change after the edit')
  return
end
write_diagnostics('mended')
out:close()
vim.cmd('qa!')
